#pragma once
#include <vector>

#include "engine/core/core.h"
#include "framework/gui/c_page_view.h"

namespace framework {

// One indicator object per page of the page view on the same scene object, in a row centred on a
// base position; the current page's indicator takes the active colour.
class CPagingIndicator : public engine::Component {
public:
    engine::Template _PageIndicatorTemplate;
    engine::Vec3 _BasePosition{0, 0, 0};
    engine::Vec3 _PositionDiff{1, 0, 0};
    engine::Color _ActiveColor{1, 1, 1, 1};
    engine::Color _InActiveColor{1, 1, 1, 0.5f};

    int GetCurrentPage() const { return miCurPage; }
    const std::vector<engine::Ref<engine::SceneObject>>& indicators() const { return _IndicatorArray; }

protected:
    void start() override;

private:
    void Initialize();
    void OnPageSelected(int pPageNumber);

    std::vector<engine::Ref<engine::SceneObject>> _IndicatorArray;
    engine::Ref<CPageView> _PageView;
    int miNumPage = 1;
    int miCurPage = 1;
};

}  // namespace framework
