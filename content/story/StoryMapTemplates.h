#pragma once

namespace engine {
class GameObject;
}

namespace interface {
class StoryChapterProgressScreen;
}

namespace content {

// The chapter map's node buttons, "StoryCombatButton" and "StoryRewardButton". Safe to call more
// than once.
void RegisterStoryMapTemplates();

// The chapter map screen on the menu's canvas: the map area, the team panel with health bars, and
// the battle and return buttons.
interface::StoryChapterProgressScreen& BuildStoryChapterMap(engine::GameObject& canvas);

}  // namespace content
