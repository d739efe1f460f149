#pragma once

/// Connects the gameplay socket to the scene loader and the ads.
void WireOnline();
