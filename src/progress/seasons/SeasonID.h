#pragma once

namespace Vessa {

/// Every seasonal event there has been. Stored by number, so new ones go at the end.
enum class SeasonID {
    None,
    Easter_2023,
    July4_2023,
    SummerTime_2023,
    BackToSchool_2023,
    Halloween_2023,
    Thanksgiving_2023,
    Xmass_2023,
    Arctic_2024,
    Valentines_2024,
    SpringBuzz_2024,
    Easter_2024,
    Planets_2024,
    July4_2024,
    Underwater_2024,
    BackToSchool_2024,
    Halloween_2024,
    Thanksgiving_2024,
    Xmass_2024,
    Arctic_2025,
    Valentines_2025,
    SpringBuzz_2025,
    Easter_2025,
    Planets_2025,
    July4_2025,
    SummerTime_2025,
    BackToSchool_2025,
    Halloween_2025,
    Xmass_2025,
    Arctic_2026,
    SpringBuzz_2026,
    Easter_2026,
    Planets_2026,
    July4_2026,
    SummerTime_2026,
    BackToSchool_2026,
    Halloween_2026
};

}  // namespace Vessa
