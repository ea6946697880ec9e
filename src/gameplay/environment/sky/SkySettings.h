#pragma once

namespace Vessa {

/// The switches that decide where worlds' 3D skies are drawn and how portals show them. The debug menu may change them
/// while the game runs; `Reset` brings the defaults back at start-up.
struct SkySettings {
    static inline bool Allow3DMain = true;
    static inline bool Allow3DPortals = true;
    /// Of the screen, on each side, for a portal's texture.
    static inline float PortalTextureScale = 0.5f;
    /// The switch happens this far before a portal going forwards, and this far after it going back.
    static inline float PortalSwitchDistance = 0.5f;  // m
    static inline bool LegacyPortalCameras = false;

    [[nodiscard]] static float PortalWaveScale() { return portalWaveScale; }
    /// Stores the value and hands it to every shader as "_PortalWaveScale".
    static void SetPortalWaveScale(float value);
    static void PushGlobals();
    static void Reset();

private:
    static inline float portalWaveScale = 1.0f;
};

}  // namespace Vessa
