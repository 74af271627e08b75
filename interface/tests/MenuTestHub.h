#pragma once

// The hub the menu suites share: the fight suites' hub with its catalogues, a time service that
// answers with the device clock (the test device is offline), a manual wall clock, the shipped
// localisation table in English, and a dialog manager whose templates the suite registers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "testsupport/core/FightTestHub.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "utility/DateTime.h"

namespace menutest {

inline constexpr float Frame = 1.0f / 16.0f;

// <repo>/content: from the test runner's environment, else beside this source file.
inline std::filesystem::path ContentDirectory() {
    if (const char* fromEnvironment = std::getenv("VQ_CONTENT_DIR"); fromEnvironment && *fromEnvironment)
        return std::filesystem::path(fromEnvironment);
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// A dialog the menu opens by its template's name, standing for the reward and rate-me dialogs.
class NamedPopup : public ui::Popup {};

class MenuHub {
public:
    static inline const utility::DateTime Today{2026, 12, 26, 9, 30, 0, utility::DateTimeKind::Utc};

    explicit MenuHub(std::vector<int> heroes = {1, 2, 3, 4, 5, 17, 19}, std::vector<int> stageIds = {1, 2, 3},
                     std::vector<std::string> dialogs = {})
        : hub(std::move(heroes), std::move(stageIds)) {
        hub.engine.application().internetReachability = engine::NetworkReachability::NotReachable;
        auto manual = std::make_unique<engine::ManualSystemClock>(Today);
        clock = manual.get();
        hub.engine.SetClock(std::move(manual));
        time = &hub.hubObject->AddChild("TimeManager").AddComponent<core::TimeManager>();
        engine::Resources::SetRoot(ContentDirectory() / "data" / "resources");
        core::Localization::Initialize();
        core::Localization::SetCurrentLanguage("en");
        engine::TemplateRegistry::Register("PopupManager", [dialogs](engine::GameObject& root) {
            auto& manager = root.AddComponent<ui::PopupManager>();
            manager.childCanvas = &root.AddChild("Canvas").AddComponent<engine::Canvas>();
            manager.popupWindowTemplates = dialogs;
        });
        for (const std::string& name : dialogs)
            if (!engine::TemplateRegistry::Has(name)) {
                engine::TemplateRegistry::Register(name, [](engine::GameObject& root) {
                    root.AddComponent<engine::CanvasGroup>();
                    auto& animator = root.AddComponent<engine::Animator>();
                    animator.SetBool("Shown", true);
                    root.AddComponent<NamedPopup>().popupPanelAnimator = &animator;
                });
                ownTemplates.push_back(name);
            }
    }
    ~MenuHub() {
        engine::TemplateRegistry::Remove("PopupManager");
        for (const std::string& name : ownTemplates) engine::TemplateRegistry::Remove(name);
        engine::Resources::SetRoot({});
    }
    MenuHub(const MenuHub&) = delete;
    MenuHub& operator=(const MenuHub&) = delete;

    engine::Engine& Engine() { return hub.engine; }
    core::PersistentData& Record() { return hub.Record(); }
    // Runs frames until every time answer asked for has been handed over.
    void DeliverTimeAnswers() {
        for (int i = 0; i < 40 && time->PendingAnswerCount() > 0; ++i) hub.engine.Step(Frame);
        hub.engine.Step(0.25f);
    }
    // The open dialogs made from a template of that name.
    int OpenDialogs(const std::string& templateName) {
        ui::PopupManager* manager = ui::PopupManager::Instance();
        int count = 0;
        if (manager && manager->childCanvas)
            for (const auto& child : manager->childCanvas->gameObject().children())
                if (child->name() == templateName + "(Clone)" && !child->IsBeingDestroyed()) ++count;
        return count;
    }

    fighttest::TestHub hub;
    engine::ManualSystemClock* clock = nullptr;
    core::TimeManager* time = nullptr;

private:
    std::vector<std::string> ownTemplates;
};

}  // namespace menutest
