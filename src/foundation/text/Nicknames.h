#pragma once

#include <array>
#include <string_view>

namespace TelvaneX {

/// The names of simulated players. Saves hold indices into this table, so its order is fixed, and its
/// size is prime so that any stride visits every name.
// clang-format off
inline constexpr std::array<std::string_view, 293> nicknames{
    "RollingOat", "zippy_fern", "Mr.Wobble", "^SkyPickle^", "Ca$hewKing", "TumbleBee77",
    "lil marble", "NoBrakesNina", "Orbitron_X", "puddle.jump", "GlossyGoat", "RampRat42",
    "$pinCycle", "Captain Curve", "o_Pebble_o", "DizzyDune", "Wheeee99", "moss.boss",
    "^Kestrelle", "TurboTurnip", "FlickWitch", "slowpoke_sam", "Edge Hugger", "Bonk3rs",
    "CoinGoblin$", "velvet.vroom", "Gyro_Gina", "PlumRocket", "xX_Roly_Xx", "Sir Skids",
    "NimbusNed", "hop.skip.oops", "ZigZagZara", "Mango_Drift", "^_^Momo", "BumperCrop",
    "Lady Loop", "r0undabout", "QuietComet", "Tilt$hift", "WaffleWarp", "jelly_axle",
    "Dr.Downhill", "CloudChewer", "Pogo Pete", "8bitBadger", "SnackTrack", "fizz.whizz",
    "OtterOrbit", "Big_Swerve", "Kiwi^Kick", "RustyRadius", "nap champion", "Gl1tchPea",
    "MintMomentum", "$wiftSnail", "tofu_torque", "Aunt Gravity", "PixelPlover", "Whirl.E",
    "BananaBank", "ivy_incline", "ThudMuffin", "Lucky Lintel", "Z00mling", "CrumbRunner",
    "^NightNewt^", "dash.of.salt", "PeachPivot", "Yeti_Yaw", "Major Muddle", "FernFlash",
    "sk1ddy_jo", "OllieOrb", "Ro$ieRolls", "BriskBiscuit", "echo_echo_9", "Mad Radish",
    "HaloHopper", "tiny.thunder", "Vortex_Val", "SoggyRocket", "Duke Dribble", "PrismPuffin",
    "l8r_gator", "CocoaCoast", "^Updraft^", "Noodle$print", "JunoJolt", "gumdrop.gus",
    "Rim Walker", "AstroAcorn", "w0bblegong", "SableSpin", "Hasty_Hazel", "Professor Plop",
    "MapleMach5", "dune.bunny", "KrillSwitch", "Top$pin", "LunarLentil", "bean_there",
    "Miss Ramp", "GravyTrainee", "Qu1ckQuokka", "PepperPitch", "^o^Bubo", "slip.n.sly",
    "TangoTwirl", "Fuzzy_Vector", "Grandpa Zoom", "OnyxOmelet", "cr8_crusher", "BerryBanked",
    "Dime$tore", "WispWalker", "pip_squeak7", "King Kerb", "ElmExpress", "oops.again",
    "Nova_Nugget", "ChalkChaser", "Little Lurch", "SaffronSkid", "h4mmerdodger", "IglooIgnite",
    "^Zephyrine", "Pa$taLaVista", "RavenRoller", "mellow.yolk", "Agent Axis", "DuskDasher",
    "toast_ghost", "CitrusCurl", "V3locipea", "BoulderBuddy", "Two Left Thumbs", "GeckoGlide",
    "ping.pang", "Wild_Walnut", "$ugarSlope", "HiccupHero", "Uncle Orbit", "FableFlick",
    "z_z_Dozer", "MochaMeteor", "^Skylarker^", "TrundleBug", "roly.poly", "Ember_Eddy",
    "Baron Bounce", "LilacLaunch", "n00dleknees", "PuddingPace", "Co$micCrumb", "ArcticArc",
    "swipe_wright", "Queen Quark", "BasilBlitz", "half.pipe.hal", "Jade_Jumper", "SprocketSue",
    "Not A Cube", "CactusCoaster", "F1zzwick", "WombatWarp", "^TipToe^", "Ki$metKid",
    "OliveOverdrive", "drift.wood", "Sly_Satsuma", "GingerGyre", "Coach Clover", "PandaPlunge",
    "l00py_lou", "ThistleThrust", "Ea$yPeasy", "MarrowArrow", "blip.blop", "Hover_Hen",
    "Deputy Dash", "RaisinRacer", "t1nyt0pple", "FrostFlume", "^Minnow^", "CinderSpin",
    "Lo$tMarbles", "yam_slam", "Madam Zigzag", "BreezyBrie", "KoalaKerb", "one.more.go",
    "Indigo_Inch", "SpudSputter", "Rookie Rumble", "TealTornado", "g0ldfinchy", "PretzelPath",
    "Me$aMouse", "^Wren^", "DandyDip", "fig_flinger", "Sergeant Slide", "UmberUrchin",
    "Cr4nberry", "LagoonLoop", "soft.landing", "Quill_Quick", "NutmegNitro", "Mu$tardSeed",
    "Pilot Pudding", "ViperVeer", "m1dair_mia", "CobaltCoil", "^Puffling", "YoyoYak",
    "twig_twister", "Old Man Oval", "SesameSurge", "wiggle.room", "Aqua_Abacus", "BrambleBolt",
    "Chief Chicane", "GustyGuava", "Sp00lio", "HoneyHairpin", "Ri$kyBiscuit", "TapirTaper",
    "lemon.lag", "Dapper_Dodo", "Nurse Nudge", "PollenPilot", "x_Glimmer_x", "RhubarbRush",
    "^MoonMoth^", "EelWheel", "B0ingyBoo", "Cousin Curl", "JasperJink", "early.bird.ed",
    "Silver_Sprout", "WalrusWhirl", "Fo$$ilFuel", "MarzipanMax", "Kid Kinetic", "DewDropper",
    "p3bbledash", "LynxLink", "tea.and.turbo", "Opal_Overtake", "Count Clatter", "FlintFlyer",
    "^Squiggle^", "CrispyCamber", "u_turn_una", "BisonBrake", "Gho$tPepper", "Zen Zucchini",
    "AlpacaApex", "last.ball.lee", "Parsnip_Pro", "HeronHurry", "Mayor Meander", "b0bbin",
    "TruffleTrail", "$eaSawSal", "cloud.nine.ish", "IbisIdle", "Wonky_Wanda", "^Dormouse^",
    "Judge Jitter", "ApricotArc", "sw00sh_tash", "LlamaLane", "Mo$aicMo", "TurtleTempo",
    "no.hands.nat", "Crimson_Crumpet", "VoleVault", "Granny Glide", "BeetBeat88", "^Snowpea",
    "FalafelFling", "rim_shot_rae", "Admiral Amble", "Pi$tachio", "NarwhalNose", "t0psyturvy",
    "ClementineGo", "over.the.edge", "Ajo", "Vix9", "SundaeDriver",
};
// clang-format on

}  // namespace TelvaneX
