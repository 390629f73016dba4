#pragma once
// The driving camera's kinds, as RunCamera::GetCameraType reports them: three chase distances and
// the driver's seat, the only one with cockpit gauges.
namespace holm {

enum class CameraKind : int { Chase1 = 0, Chase2 = 1, Chase3 = 2, FirstPerson = 3 };

}  // namespace holm
