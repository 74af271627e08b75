#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/WaitingPopup.h"
#include "ui/YesNoPopup.h"

namespace app {

namespace {

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

std::string Usage(const std::string& command, const char* arguments) {
    return "usage: " + command + " " + arguments;
}

}  // namespace

bool SplitScriptLine(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) {
                    const char escaped = line[i++];
                    word += escaped == 'n' ? '\n' : escaped;
                    continue;
                }
                word += c;
            }
            if (!closed) {
                words.clear();
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

ScriptRunner::ScriptRunner(engine::Engine& engine, std::ostream& out, std::ostream& err)
    : engine(engine), driver(engine), out(out), err(err) {
    saveState = [] {
        engine::Settings::Save();
        return std::string();
    };
}

bool ScriptRunner::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot read the script " + file.string();
        return false;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    LoadText(file.string(), text.str());
    return true;
}

void ScriptRunner::LoadText(std::string name, const std::string& text) {
    scriptName = std::move(name);
    lines.clear();
    std::istringstream stream(text);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) lines.push_back({number, line});
}

int ScriptRunner::Run() {
    int commands = 0;
    for (const Line& line : lines) {
        std::vector<std::string> words;
        std::string failure;
        if (!SplitScriptLine(line.text, words)) {
            failure = "a quoted argument is not closed";
        } else if (words.empty() || words.front().starts_with('#')) {
            continue;
        } else {
            try {
                failure = Execute(words);
            } catch (const std::exception& error) {
                failure = std::string("the game threw: ") + error.what();
            }
            ++commands;
        }
        if (failure.empty() && engine.application().quitRequested && &line != &lines.back())
            failure = "the game quit before the script ended";
        if (!failure.empty()) {
            err << scriptName << ":" << line.number << ": " << (words.empty() ? "" : words.front() + ": ")
                << failure << "\n";
            err.flush();
            return 1;
        }
    }
    out << scriptName << ": " << commands << " commands passed\n";
    out.flush();
    return 0;
}

std::string ScriptRunner::Wait(double seconds) {
    if (seconds < 0) return "a wait cannot be negative";
    engine.RunFor(seconds);
    return {};
}

std::string ScriptRunner::Execute(const std::vector<std::string>& words) {
    const std::string& command = words.front();
    const size_t count = words.size() - 1;
    auto arg = [&](size_t i) -> const std::string& { return words[i]; };

    if (command == "wait") {
        double seconds = 0;
        if (count != 1 || !ParseNumber(arg(1), seconds)) return Usage(command, "SECONDS");
        return Wait(seconds);
    }
    if (command == "step") {
        double frames = 1;
        if (count > 1 || (count == 1 && (!ParseNumber(arg(1), frames) || frames < 0)))
            return Usage(command, "[FRAMES]");
        engine.RunFrames(static_cast<int>(frames),
                         1.0f / static_cast<float>(std::max(1, engine.application().targetFrameRate)));
        return {};
    }
    if (command == "time-scale") {
        double scale = 1;
        if (count != 1 || !ParseNumber(arg(1), scale) || scale < 0) return Usage(command, "SCALE");
        engine::Time::SetTimeScale(static_cast<float>(scale));
        return {};
    }
    if (command == "load-scene") {
        if (count != 1) return Usage(command, "NAME");
        if (!engine::SceneRegistry::Find(arg(1))) return "there is no scene " + Quote(arg(1));
        engine.LoadScene(arg(1));
        engine.Step(1.0f / static_cast<float>(std::max(1, engine.application().targetFrameRate)));
        return {};
    }
    if (command == "press" || command == "pointer-up") {
        if (count != 1) return Usage(command, "PATH");
        const engine::UiResult result = command == "press" ? driver.Press(arg(1)) : driver.PointerUp(arg(1));
        return result ? std::string() : result.message;
    }
    if (command == "set-toggle") {
        if (count != 2 || (arg(2) != "on" && arg(2) != "off")) return Usage(command, "PATH on|off");
        const engine::UiResult result = driver.SetToggle(arg(1), arg(2) == "on");
        return result ? std::string() : result.message;
    }
    if (command == "show-message" || command == "show-question" || command == "show-waiting") {
        ui::PopupManager* manager = ui::PopupManager::Instance();
        if (!manager) return "there is no dialog manager";
        if (command == "show-message") {
            if (count < 2 || count > 3) return Usage(command, "TITLE CAPTION [BUTTON]");
            ui::MessageBoxPopup* dialog = manager->ShowPopup<ui::MessageBoxPopup>();
            if (!dialog) return "no message box could be made";
            dialog->SetTitleText(arg(1));
            dialog->SetCaptionText(arg(2));
            if (count == 3) dialog->SetButtonText(arg(3));
        } else if (command == "show-question") {
            if (count != 2) return Usage(command, "TITLE CAPTION");
            ui::YesNoPopup* dialog = manager->ShowPopup<ui::YesNoPopup>();
            if (!dialog) return "no question could be made";
            dialog->SetTitleText(arg(1));
            dialog->SetCaptionText(arg(2));
        } else {
            if (count != 1) return Usage(command, "CAPTION");
            ui::WaitingPopup* dialog = manager->ShowPopup<ui::WaitingPopup>();
            if (!dialog) return "no busy indicator could be made";
            dialog->SetCaptionText(arg(1));
        }
        return {};
    }
    if (command == "expect-text") {
        if (count != 2) return Usage(command, "PATH TEXT");
        const std::optional<std::string> text = driver.TextOf(arg(1));
        if (!text) return driver.Find(arg(1)) ? arg(1) + " has no text" : "no object at " + arg(1);
        if (*text != arg(2)) return "expected " + Quote(arg(2)) + ", saw " + Quote(*text);
        return {};
    }
    if (command == "expect-sprite") {
        if (count != 2) return Usage(command, "PATH NAME");
        const std::optional<std::string> sprite = driver.SpriteOf(arg(1));
        if (!sprite) return driver.Find(arg(1)) ? arg(1) + " has no image" : "no object at " + arg(1);
        if (*sprite != arg(2)) return "expected the sprite " + Quote(arg(2)) + ", saw " + Quote(*sprite);
        return {};
    }
    if (command == "expect-active" || command == "expect-inactive") {
        if (count != 1) return Usage(command, "PATH");
        const std::optional<bool> active = driver.IsActive(arg(1));
        if (!active) return "no object at " + arg(1);
        const bool wanted = command == "expect-active";
        if (*active != wanted) return arg(1) + (*active ? " is active" : " is inactive");
        return {};
    }
    if (command == "expect-input" || command == "expect-no-input") {
        if (count != 1) return Usage(command, "PATH");
        const engine::GameObject* object = driver.Find(arg(1));
        if (!object) return "no object at " + arg(1);
        const auto* selectable = object->GetComponent<engine::Selectable>();
        engine::UiResult reach = driver.CanReach(*object);
        if (reach && (!selectable || !selectable->enabled() || !selectable->interactable()))
            reach = engine::UiResult::Refused(arg(1) + " has no interactable control");
        if (command == "expect-input" && !reach) return reach.message;
        if (command == "expect-no-input" && reach) return arg(1) + " takes input";
        return {};
    }
    if (command == "expect-screen") {
        if (count != 1) return Usage(command, "NAME");
        const std::optional<engine::ScreenState> screen = driver.CurrentScreen();
        if (!screen) return "expected the screen " + arg(1) + ", saw no screen";
        if (screen->type != arg(1) && screen->objectName != arg(1))
            return "expected the screen " + arg(1) + ", saw " + screen->type + " (" + screen->objectName +
                   ")";
        return {};
    }
    if (command == "expect-scene") {
        if (count != 1) return Usage(command, "NAME");
        if (driver.CurrentSceneName() != arg(1))
            return "expected the scene " + arg(1) + ", saw " + driver.CurrentSceneName();
        return {};
    }
    if (command == "expect-dialog" || command == "expect-no-dialog") {
        const bool none = command == "expect-no-dialog";
        if (count != (none ? 0u : 1u)) return Usage(command, none ? "" : "TYPE");
        const std::optional<engine::DialogLayer> top = driver.TopOpenDialog();
        if (none) return top ? "the dialog " + top->type + " is open" : std::string();
        if (!top) return "expected the dialog " + arg(1) + ", saw no open dialog";
        if (top->type != arg(1)) return "expected the dialog " + arg(1) + " on top, saw " + top->type;
        return {};
    }
    if (command == "dump") {
        if (count != 0) return Usage(command, "");
        out << driver.Dump();
        out.flush();
        return {};
    }
    if (command == "save-state") {
        if (count != 0) return Usage(command, "");
        return saveState ? saveState() : std::string();
    }
    return "unknown command";
}

}  // namespace app
