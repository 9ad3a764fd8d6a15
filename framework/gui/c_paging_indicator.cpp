/*
 * Builds a row of indicator objects from a template and repaints it each time the page view on the
 * same object announces a page. Start fills the view's callback and reads its page count once, so
 * a later change of that count adds no indicator. The first page is painted as current without
 * waiting for an announcement.
 */
#include "framework/gui/c_paging_indicator.h"

#include "engine/render/mesh_renderer.h"

namespace framework {

void CPagingIndicator::start() {
    _PageView = sibling<CPageView>();
    if (_PageView) Initialize();
}

void CPagingIndicator::Initialize() {
    _PageView->_PagingCallBack = [this](int page) { OnPageSelected(page); };
    miNumPage = _PageView->_NumPages;
    _IndicatorArray.assign(static_cast<std::size_t>(std::max(miNumPage, 0)), {});
    const float count = static_cast<float>(miNumPage);
    // Centres the row: with 4 pages the first sits 1.5 steps before the base position and the last
    // 1.5 steps after it.
    const engine::Vec3 first = miNumPage >= 2 ? _BasePosition - _PositionDiff * (count * 0.5f - 0.5f) : _BasePosition;
    for (int page = 0; page < miNumPage; ++page) {
        engine::SceneObject& indicator = _PageIndicatorTemplate.instantiate(world(), _BasePosition, engine::Math::identity());
        indicator.transform().setParent(&transform(), true);
        indicator.transform().setLocalPosition(first + _PositionDiff * static_cast<float>(page));
        _IndicatorArray[static_cast<std::size_t>(page)] = &indicator;
    }
    OnPageSelected(1);
}

void CPagingIndicator::OnPageSelected(int pPageNumber) {
    miCurPage = pPageNumber - 1;
    const auto paint = [](const engine::Ref<engine::SceneObject>& indicator, engine::Color color) {
        auto* renderer = indicator->componentInChildren<engine::MeshRenderer>(true);
        if (!renderer || !renderer->material()) throw engine::MissingReference("an indicator has no renderer");
        renderer->material()->setColor(color);
    };
    // Dimming the whole row first saves tracking the former page; a number outside the row leaves
    // none active.
    for (const auto& indicator : _IndicatorArray) paint(indicator, _InActiveColor);
    if (miCurPage >= 0 && miCurPage < static_cast<int>(_IndicatorArray.size()))
        paint(_IndicatorArray[static_cast<std::size_t>(miCurPage)], _ActiveColor);
}

}  // namespace framework
