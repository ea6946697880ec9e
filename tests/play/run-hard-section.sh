# From level 71 on, a slip road may lead to a hard section. The run counts the ball inside once it leaves the lead-in
# for the section's course. Its chest pays the coin pot's coins at once, the camera looks over the section, and the
# ball goes back to its last checkpoint on the main road, with the section gone. The run's end reports that the section
# was there, entered and paid.

vessa-drive --data-dir data --level 73 <<'SCRIPT'
until state StateMenu
play
expect hardSection == true
expect hardSectionEntered == false
expect coins == 10
pilot hard
expect hardSectionEntered == true
expect coins == 1010
wait 2
screenshot chest.png
wait 7
expect checkpoint == 2
expect progress < 40
expect hardSection == false
screenshot rewound.png
pilot
proceed
expect level == 74
SCRIPT

grep '"gameplay_end"' data/analytics.jsonl | grep -q '"hard_level_exists":true,"hard_level_enter":true,"hard_level_collect":1000' ||
    { echo "no hard section entered and paid in gameplay_end of analytics.jsonl"; exit 1; }
