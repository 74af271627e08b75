#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;
using TemplateBuilder = std::function<void(GameObject& root)>;

// A loaded scene: its name, build index and root objects. The engine's persistent scene holds
// the roots marked with DontDestroyOnLoad.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    int buildIndex() const { return index; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots.size()); }

private:
    std::string sceneName;
    int index;
    // A deque, so that a teardown going front to back takes each root off in constant time.
    std::deque<std::unique_ptr<GameObject>> roots;
    friend class Engine;
    friend class GameObject;
};

// The scenes of the build, registered by content code (the stand-in for editor-made scenes).
class SceneRegistry {
public:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    static void Register(std::string name, int buildIndex, SceneBuilder builder);
    static const Entry* Find(const std::string& name);
    static const Entry* Find(int buildIndex);
    static void Clear();  // tests
    static const std::vector<Entry>& Entries();
};

// Object templates by name (the stand-in for editor prefabs).
class TemplateRegistry {
public:
    static void Register(std::string name, TemplateBuilder builder);
    static bool Has(const std::string& name);
    static const TemplateBuilder* Find(const std::string& name);
    static void Remove(const std::string& name);  // tests
};

}  // namespace engine
