# With the daily trials switched on in remote-config.json, the cards tab reads "TRIALS" and holds the ring of modes
# under the trials' bar: each play of a mode costs more coins than the last, another mode starts again at 50, and
# home opens the tab again after a mode played from it. A whole portal run pays 1000 tokens and no coins; at 2000 the
# first milestone opens the tab by itself, also on the next start, and its claim gives a free pack of world cards, opened at once.

mkdir data
echo '{"DailyTrialsRetest": 4}' > data/remote-config.json

vessa-drive --data-dir data --level 13 --coins 1000 <<'SCRIPT'
until state StateMenu
until tappable Play
expect cardsTab == "TRIALS"
tap HomeTabBar/Cards
until visible ScreenGameModesHome 3
until carousel == "settled" 3
turn-carousel PortalRun
expect trialPrice == 50
screenshot trials.png
tap ScreenGameModesHome/Play
until state StateGamePortals 5
expect coins == 950
until tappable PauseButton 10
tap PauseButton
until tappable ScreenPause/Quit 3
wait 0.5
tap ScreenPause/Quit
until state StateMenu 10
until visible ScreenGameModesHome 5
until carousel == "settled" 3
expect carouselCard == "PortalRun"
expect trialPrice == 100
turn-carousel Race
expect trialPrice == 50
turn-carousel PortalRun
tap ScreenGameModesHome/Play
until state StateGamePortals 5
expect coins == 850
pilot portals 8 400
pilot 60
until state StateMenu 15
expect trialTokens == 1000
expect coins == 850
until visible ScreenGameModesHome 5
until carousel == "settled" 3
expect trialPrice == 200
tap ScreenGameModesHome/Play
until state StateGamePortals 5
pilot portals 8 400
pilot 60
until state StateMenu 15
expect trialTokens == 2000
expect packs == 0
until visible ScreenDailyTrialsCollect 5
SCRIPT

# Left unclaimed, the milestone opens the tab again as home next comes up.
vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
until visible ScreenDailyTrialsCollect 5
expect cardsTab == "TRIALS"
until tappable ScreenDailyTrialsCollect/Claim 3
screenshot collect.png
tap ScreenDailyTrialsCollect/Claim
until trialMilestone == 1 2
until visible ScreenWorldsOpenPack 10
proceed
expect packsOpened == 1
expect trialTokens == 2000
expect state == StateMenu
SCRIPT

# Short of the price, Play offers free coins instead: the shared reward, or twice the price when that is less. With
# them the same price is asked again, and paid; the coins fly from the offer to the balance.
mkdir poor
echo '{"DailyTrialsRetest": 4}' > poor/remote-config.json
vessa-drive --data-dir poor --level 13 <<'SCRIPT'
until state StateMenu
until tappable Play
expect coins == 10
tap HomeTabBar/Cards
until visible ScreenGameModesHome 3
until carousel == "settled" 3
turn-carousel Challenge
expect trialPrice == 50
tap ScreenGameModesHome/Play
until tappable ScreenNoCoins/Panel/Claim 3
expect state == StateMenu
wait 0.5
screenshot no-coins.png
tap ScreenNoCoins/Panel/Claim
# The coins fly from the offer to the window's balance.
until visible CoinParticlesBig 2
until hidden ScreenNoCoins 5
expect coins > 59
until carousel == "settled" 3
expect carouselCard == "Challenge"
expect trialPrice == 50
tap ScreenGameModesHome/Play
until state StateGameCL 5
SCRIPT

# Home opens the trials' tab again after a mode played from it; proceed and play leave it for home's own Play.
mkdir again
echo '{"DailyTrialsRetest": 4}' > again/remote-config.json
vessa-drive --data-dir again --level 13 --coins 500 <<'SCRIPT'
until state StateMenu
until tappable Play
tap HomeTabBar/Cards
until visible ScreenGameModesHome 3
until carousel == "settled" 3
turn-carousel PortalRun
tap ScreenGameModesHome/Play
until state StateGamePortals 5
until tappable PauseButton 10
tap PauseButton
until tappable ScreenPause/Quit 3
wait 0.5
tap ScreenPause/Quit
until state StateMenu 10
until visible ScreenGameModesHome 5
proceed
expect visible != ScreenGameModesHome
tap HomeTabBar/Cards
until visible ScreenGameModesHome 3
play
expect state == StateGame
expect coins == 450
SCRIPT
