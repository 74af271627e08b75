/*
 * Keeps one process-wide pointer, null until set; SetCurrent replaces it without deleting the old
 * one.
 */
#include "core/startup/IBannerControl.h"

namespace core {

namespace {
IBannerControl* currentControl = nullptr;
}  // namespace

IBannerControl* IBannerControl::Current() {
    return currentControl;
}

void IBannerControl::SetCurrent(IBannerControl* control) {
    currentControl = control;
}

}  // namespace core
