#!/usr/bin/env bash
# Fetches Debian's source package of the editor control (qscintilla2), the version of the
# installed library, into DEST and applies the project's patches in patches/qscintilla2/.
# The build makes the control and its HTML lexer from it. apt checks the package against the
# signed archive index; the system's apt configuration is left as it is (the source lines and
# the index go into a temporary folder). Used by CMake when DEST does not hold the source yet.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
dest="$1"
package=qscintilla2
version="$(dpkg-query -W -f='${Version}' libqscintilla2-qt6-dev 2>/dev/null)" \
  || { echo "fetch-qscintilla-source: libqscintilla2-qt6-dev is not installed (scripts/setup-debian.sh)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/sources.list.d" "$work/get"

# The system's package sources, as source lines.
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  case "$file" in
    *.sources) sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$work/sources.list.d/$(basename "$file")" ;;
    *) sed -nE 's/^deb[[:space:]]+/deb-src /p' "$file" >"$work/sources.list.d/$(basename "$file").list" ;;
  esac
done
apt_options=(
  -o Dir::Etc::SourceList=/dev/null
  -o Dir::Etc::SourceParts="$work/sources.list.d"
  -o Dir::State::Lists="$work/lists"
  -o Dir::Cache="$work/cache"
  -o APT::Sandbox::User=root
)
# A source that offers no source packages is only warned about; the package is looked up in
# the others.
apt-get "${apt_options[@]}" -q update >"$work/update.log" 2>&1 || cat "$work/update.log" >&2
# The archive keeps only the newest source of a release: the lexer is then built from that one,
# which the patches must still fit.
if ! (cd "$work/get" && apt-get "${apt_options[@]}" -q source "$package=$version" >"$work/source.log" 2>&1); then
  echo "fetch-qscintilla-source: $package $version is not in the archive, taking its newest source" >&2
  (cd "$work/get" && apt-get "${apt_options[@]}" -q source "$package" >"$work/source.log" 2>&1) \
    || { cat "$work/source.log" >&2; echo "fetch-qscintilla-source: could not fetch $package" >&2; exit 1; }
fi

unpacked=("$work"/get/"$package"-*/)
[ -d "${unpacked[0]}" ] || { echo "fetch-qscintilla-source: $package $version did not unpack" >&2; exit 1; }
shopt -s nullglob
for patch in "$source_dir"/patches/qscintilla2/*.patch; do
  patch -d "${unpacked[0]}" -p1 --forward --batch <"$patch" >/dev/null \
    || { echo "fetch-qscintilla-source: $(basename "$patch") does not apply to $package $version" >&2; exit 1; }
done
rm -rf "$dest"
mkdir -p "$(dirname "$dest")"
mv "${unpacked[0]}" "$dest"
echo "fetch-qscintilla-source: $(basename "${unpacked[0]}") in $dest"
