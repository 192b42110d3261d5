#!/bin/sh
# scripts/rerecord-replays on a folder of one kept replay whose digest at one
# input has been spoiled: without --force it names the replay and the frame
# where it diverges, fails and leaves the file as it was; with --force it
# writes the file again, inputs, digests and comments as kept, and then it
# agrees.
#   sh rerecord_replays_test.sh SOURCE_DIR BUILD_DIR
set -eu
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kept="$source_dir/tests/data/replays/colour-whole-game.replay"
replay="$work/colour.replay"
# The digest of the tenth input, at its frame, made wrong.
line=$(grep -n '^[0-9]' "$kept" | sed -n 10p | cut -d: -f1)
frame=$(sed -n "${line}p" "$kept" | cut -d' ' -f1)
sed "${line}s/ [0-9a-f]*\$/ 0000000000000000/" "$kept" > "$replay"
cp "$replay" "$work/spoiled"
fail() { echo "FAIL: $*" >&2; exit 1; }

if out=$(sh "$source_dir/scripts/rerecord-replays" "$build_dir" "$work" 2>&1); then
    fail "a diverging replay passed: $out"
fi
echo "$out" | grep -q "colour.replay.*diverges from the recording at frame $frame" ||
    fail "no diverging frame $frame named: $out"
cmp -s "$replay" "$work/spoiled" || fail "the replay was written without --force"

sh "$source_dir/scripts/rerecord-replays" --force "$build_dir" "$work" >/dev/null 2>&1 ||
    fail "--force did not write the replay again"
# The inputs, their digests and the comments as kept (the header is this
# program's).
for lines in '^[0-9]\|^end ' '^#'; do
    [ "$(grep "$lines" "$replay")" = "$(grep "$lines" "$kept")" ] ||
        fail "the replay written again differs from the kept one: $lines"
done
out=$(sh "$source_dir/scripts/rerecord-replays" "$build_dir" "$work" 2>&1) ||
    fail "the replay written again does not agree: $out"
echo "ok"
