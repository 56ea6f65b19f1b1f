#pragma once
// The calls into the hosting page (HostingPage.h) as calls of the page's global functions by
// name, the arguments as JavaScript strings and numbers. A function the page lacks is reported
// on the browser's console.
namespace Engine {

// Installs (true) or removes (false) the page as HostingPage's backend.
void SetHostingPageBackend(bool installed);

}  // namespace Engine
