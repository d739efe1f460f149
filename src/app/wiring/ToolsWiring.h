#pragma once

/// Connects the promotional popups to the scene flow, and adds the developer tools when they are asked for.
void WireTools();
