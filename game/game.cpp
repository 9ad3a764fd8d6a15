// The game: managers, controls, screens, effects, services and the three scenes.
namespace game {}
