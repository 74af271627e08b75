#pragma once

namespace content {

// The "GameManager" object template: the hub with its child managers.
void RegisterHubTemplates();

}  // namespace content
