#!/bin/sh
# The install tree, checked as CI does: `cmake --install` into a temporary
# prefix, every file a desktop needs in its place and valid, the manual page
# naming every option --help lists, and the installed program run headless
# once from another directory, on its own assets (a picture taken out of the
# installed tree is missed, whatever the build tree holds).
#   check_install.sh BUILD_DIR
set -eu
build=$1
id=org.tessellon.Tessellon
work=$(mktemp -d "${TMPDIR:-/tmp}/tessellon-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "install tree: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }

for file in bin/tessellon \
    share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml \
    share/man/man6/tessellon.6 \
    share/tessellon/icons/tessellon.png \
    share/tessellon/menu/button_highscore.png \
    share/tessellon/newimg/1@2x.png \
    share/tessellon/fonts/fonts_game.ttf \
    share/tessellon/fonts/fonts_game.copyright \
    share/tessellon/par/i0.plist \
    share/tessellon/raw/music_game.mp3; do
    [ -s "$prefix/$file" ] || fail "missing $file"
done
for size in 16 24 32 48 64 128 256 512; do
    [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "missing the ${size}px icon"
done
[ -x "$prefix/bin/tessellon" ] || fail "bin/tessellon is not executable"
if find "$prefix" -name '.tessellon_*' | grep -q .; then
    fail "build stamps were installed"
fi

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the .desktop file is not valid"
# --no-net: the check must not depend on the network (the screenshots' URLs
# are not fetched).
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo is not valid"
grep -q "^Icon=$id\$" "$prefix/share/applications/$id.desktop" || fail "the .desktop file names another icon"

"$prefix/bin/tessellon" --help >"$work/help.txt"
for option in $(grep -o -- '--[a-z-]*' "$work/help.txt" | sort -u); do
    roff=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    grep -q -- "$roff" "$prefix/share/man/man6/tessellon.6" || fail "the manual page lacks $option"
done

# From another directory, with a store of its own.
mkdir "$work/elsewhere"
cat >"$work/script.txt" <<'SCRIPT'
frames 10
dump
screenshot shot.png
quit
SCRIPT
run() {
    (cd "$work/elsewhere" && "$prefix/bin/tessellon" --script "$work/script.txt" \
        --data-dir "$work/store" >"$work/out.txt" 2>"$work/err.txt")
}
run || { cat "$work/err.txt" >&2; fail "the installed program failed"; }
grep -q '"layer":"SceneMenu"' "$work/out.txt" || fail "the installed program shows no menu"
[ -s "$work/elsewhere/shot.png" ] || fail "no screenshot from the installed program"
if grep -q "asset" "$work/err.txt"; then
    cat "$work/err.txt" >&2
    fail "the installed program misses assets"
fi

rm "$prefix/share/tessellon/menu/button_highscore.png" "$prefix/share/tessellon/menu/button_highscore@2x.png"
run || fail "the installed program failed without one picture"
grep -q "asset not found: menu/button_highscore.png" "$work/err.txt" ||
    fail "the installed program did not read its own tree"
echo "install tree: ok"
