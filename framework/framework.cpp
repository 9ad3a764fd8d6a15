// The common framework: timed actions, sprite animation, GUI widgets, sound manager, display adaptation.
namespace framework {}
