#pragma once

namespace core {

// What the pre-fight step needs of the advertisements: the banner hidden before the fight. The
// core sits below the framework, so the framework's advertisement manager sets itself current;
// without one there is no banner to hide.
class IBannerControl {
public:
    virtual ~IBannerControl() = default;
    virtual void HideBanner() = 0;

    // The process-wide control, observed, not owned: whoever sets it clears it (nullptr) before it
    // goes. Main thread only.
    static IBannerControl* Current();
    static void SetCurrent(IBannerControl* control);
};

}  // namespace core
