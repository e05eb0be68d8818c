#!/usr/bin/env bash
# Checks the installation and the .deb of a built tree (default: build/): installs into a
# temporary DESTDIR and finds every file in its place, validates the desktop entry and the
# AppStream file, builds the .deb and lists its contents and dependencies.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$source_dir/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

expected=(
  usr/bin/vyn
  usr/share/applications/vyn.desktop
  usr/share/icons/hicolor/scalable/apps/vyn.svg
  usr/share/vyn/translations/qtbase_pl.qm
)
[ -x "$build/vyn-metafile" ] && expected+=(usr/bin/vyn-metafile)
expected+=(usr/lib/vyn/libvynpreview.so usr/share/vyn/manual/index.html)
for file in "${expected[@]}"; do
  [ -e "$root/$file" ] || fail "$file is not installed"
done
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "no AppStream metainfo file installed"
echo "installed: ${expected[*]} ${metainfo[0]#"$root/"}"

grep -qx 'Exec=vyn %f' "$root/usr/share/applications/vyn.desktop" || fail "the desktop entry does not start vyn"
desktop-file-validate "$root/usr/share/applications/vyn.desktop" || fail "desktop entry not valid"
appstreamcli validate --no-net "${metainfo[0]}" || fail "metainfo not valid"
# The installed program runs from its new place.
[ "$("$root/usr/bin/vyn" --version)" = "Vyn $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] \
  || fail "the installed vyn does not report the project version"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=("$work"/package/*.deb)
[ -f "${deb[0]}" ] || fail "cpack made no .deb"
echo "package: $(basename "${deb[0]}")"
dpkg-deb --contents "${deb[0]}"
dpkg-deb --field "${deb[0]}" Package Version Architecture Depends
depends="$(dpkg-deb --field "${deb[0]}" Depends)"
for needed in libqt6widgets6 libqscintilla2-qt6 libqt6svg6 fonts-liberation breeze-icon-theme hicolor-icon-theme; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed"
done
contents="$(dpkg-deb --contents "${deb[0]}")"
for file in "${expected[@]}" "${metainfo[0]#"$root/"}"; do
  [[ "$contents" == *" ./$file"* ]] || fail "the package lacks $file"
done
echo "check-package: all good"
