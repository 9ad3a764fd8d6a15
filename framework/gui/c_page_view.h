#pragma once
#include <functional>
#include <vector>

#include "engine/core/core.h"
#include "framework/gui/scroll_types.h"

namespace engine {
class Input;
}

namespace framework {


// Pages through a row or column of equally sized pages by moving the main camera: a drag moves
// the camera with the pointer, a release picks the next or previous page, and the camera then
// eases to it. Every page decision is announced with the page number (1-based).
class CPageView : public engine::Component {
public:
    using PagingCallBack = std::function<void(int pPageNumber)>;

    PagingCallBack _PagingCallBack;
    engine::Ref<engine::SceneObject> _CameraTransform;
    std::vector<Maskdata> _MaskData;
    engine::Rect _Bounds{0, 0, 0, 0};
    eScrollType _ScrollType = eScrollType::ScorllVertical;
    float _Sensitivity = 0.02f;
    float _ScrollSpeed = 5;
    float _PageSize = 5;
    int _NumPages = 1;
    bool _InvertContol = false;
    engine::Vec3 tvClickDisplacement{0, 0, 0};
    float tfDisplacementDiff = 0;
    engine::Ref<engine::Component> _ScreenMag;

    void Init();

    int currentPage() const { return mCurPageNumber; }
    eScrollState state() const { return meState; }
    engine::Vec3 targetPosition() const { return mvTargetPosition; }
    const std::vector<engine::Ref<engine::SceneObject>>& masks() const { return _MaskArray; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void onCreate() override;
    void onEnable() override;
    void update() override;

    std::vector<engine::Ref<engine::SceneObject>> _MaskArray;
    engine::Vec3 mvSceneObjectInitialPosition{0, 0, 0};
    engine::Vec3 mvClickBasePosition{0, 0, 0};
    engine::Vec3 mvClickMovePosition{0, 0, 0};
    engine::Vec3 mvTargetPosition{0, 0, 0};
    eScrollState meState = eScrollState::Scorll_Settled;
    int mCurPageNumber = 1;
    float mfMinDiffPos = 0.05f;
    bool mbMouseActive = false;
    bool mbInputDisabled = false;
    engine::Vec3 tvPositionDiff{0, 0, 0};
    engine::Vec3 tvClickMovePosition{0, 0, 0};
    engine::Vec3 tvClickBasePosition{0, 0, 0};

private:
    void HandleMouseInput();
    void moveTowardsTargetPosition();
    void PageNext();
    void PagePrevious();
    void SetPageTargetPosition();
    void announce() const;
    engine::Transform& camera() const { return _CameraTransform->transform(); }

    engine::ServiceRef<engine::Input> input_{*this};
};

}  // namespace framework
