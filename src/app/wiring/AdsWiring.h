#pragma once

/// Starts the ads when the main menu is first reached, and tells them what they need to know of the layers above.
void WireAds();
