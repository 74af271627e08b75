#pragma once

namespace content {

// The template "SwitchToAuthManager", from which the cloud switch is made on first use.
void RegisterSwitchToAuthTemplates();

}  // namespace content
