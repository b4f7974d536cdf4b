#pragma once

// The full-screen loading overlay the pass and mission claims show while they wait; the
// owner's skip line while the overlay is not in the scene.
namespace Tessaly::Swishvale::Passes::LoadingOverlay {

void Show(const char* owner, const char* step);
void Hide(const char* owner, const char* step);

}  // namespace Tessaly::Swishvale::Passes::LoadingOverlay
