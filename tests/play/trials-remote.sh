# The daily trials follow the remote value "DailyTrialsRetest" of remote-config.json. As shipped (0) the cards tab
# deals two cards and the runs pay coins; above 3 the tab is the trials' and the runs pay tokens in their place, and a
# whole portal run fills the trials' bar by 1000 tokens. The values 3 and 5 also play the campaign's other table of
# sections.

remote() {
    rm -rf "data$1"
    mkdir "data$1"
    echo "{\"DailyTrialsRetest\": $1}" > "data$1/remote-config.json"
}

v01='086_v01_Start_0, 086_v01_Mid_0, 086_v01_Mid_1_P, 086_v01_Mid_2, 086_v01_End_0'
v11='086_v01_Start_0, 086_v11_Mid_0, 086_v11_Mid_1_P, 086_v11_Mid_2'
for case in "0 CARDS $v01" "3 CARDS $v11" "4 TRIALS $v01" "5 TRIALS $v11"; do
    read -r value tab sections <<<"$case"
    remote "$value"
    vessa-drive --data-dir "data$value" --level 86 <<SCRIPT
until state StateMenu
until tappable Play
expect cardsTab == "$tab"
expect levelSections == "$sections"
SCRIPT
done

remote 4
vessa-drive --data-dir data4 --level 30 <<'SCRIPT'
until state StateMenu
until tappable Play
expect trialTokens == 0
enter portal-run
until state StateGamePortals
pilot portals 8 400
pilot 60
until visible ScreenFinishPortals 10
until visible ScreenDailyTrialsFinish 2
wait 2.6
screenshot finish-tokens.png
until state StateMenu 10
expect trialTokens == 1000
expect coins == 10
SCRIPT
