# The bundle test against vessa-backend: level 19 downloaded in its compressed and its plain build, made from the
# compressed one (a second try only warns, as its bundle is still loaded), the shared bundle and level 1 loaded from the
# bundles beside the program, a second "Load level 1" warned about, and all of it cleared.

vessa-backend --port 0 --bundles "$(dirname "$(command -v vessa)")/bundles" >server.port &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [[ -s server.port ]] && break; sleep 0.1; done

vessa-drive --data-dir data --scene BundleTest --backend "http://127.0.0.1:$(head -1 server.port)" >log.txt 2>&1 <<'EOF_'
wait 0.2
until visible "Available Asset Bundles:" 2
screenshot empty.png
tap "Download compressed"
tap "Download uncompressed"
until visible "019_v06c.assetbundle		0.00 MB" 5
until visible "019_v06u.assetbundle		0.00 MB" 5
tap "Instantiate compressed"
until visible "019_v06c.assetbundle" 1
wait 0.5
screenshot level19.png
tap "Instantiate compressed"
tap "Load levels common"
until visible "levels_common" 1
tap "Load level 1"
until visible "001_v08" 1
tap "Load level 1"
screenshot loaded.png
tap "Clear scene"
wait 0.2
screenshot cleared.png
EOF_
cat log.txt
grep -q "019_v06c.assetbundle: a bundle of the name" log.txt
grep -q "Failed to load AssetBundle!" log.txt
grep -q "Level already loaded" log.txt
# The two downloads kept their own names, and each is a whole bundle of its form.
[[ $(head -c 9 data/Temp/AssetBundles/019_v06c.assetbundle | tail -c 1) == Z ]]
[[ $(head -c 9 data/Temp/AssetBundles/019_v06u.assetbundle | tail -c 1) == P ]]
