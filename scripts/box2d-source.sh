#!/usr/bin/env bash
# Fetches the source of the Debian Box2D package the game is built against into
# build-deps/box2d-2.4.1, for CMake to compile with the game (see cmake/Box2D.cmake). The
# machine's own Debian archives are asked, through a private copy of their lists with the source
# packages added, so the machine's apt set-up is left as it is. The tarball is checked against
# the hash below before anything is unpacked. Without the source (no archive reachable) the build
# falls back to the installed library, which gives the same results, only slower; this script
# then warns and still succeeds.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly VERSION=2.4.1
readonly PACKAGE_VERSION=2.4.1-3
readonly TARBALL="box2d_${VERSION}.orig.tar.gz"
readonly SHA256=d6b4650ff897ee1ead27cf77a5933ea197cbeef6705638dd181adc2e816b23c2
readonly TARGET="build-deps/box2d-${VERSION}"

[ -f "$TARGET/src/dynamics/b2_world.cpp" ] && exit 0

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/parts" "$work/lists/partial" "$work/cache/archives/partial" "$work/download"

# The archives this machine installs from, as source archives.
for list in /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] && sed -E 's/^Types:.*/Types: deb-src/' "$list" > "$work/parts/$(basename "$list")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list > "$work/parts/sources.list"
fi

apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/parts"
             -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o APT::Sandbox::User=root)
fail() {
  echo "box2d-source.sh: $1; the build uses the installed Box2D library instead" >&2
  exit 0
}

echo "Fetching the Box2D ${PACKAGE_VERSION} source"
apt-get "${apt_options[@]}" update -qq >/dev/null 2>&1 || fail "the source archives could not be read"
(cd "$work/download" && apt-get "${apt_options[@]}" source --download-only -qq "box2d=${PACKAGE_VERSION}" >/dev/null 2>&1) ||
  fail "the source package box2d=${PACKAGE_VERSION} could not be downloaded"
echo "${SHA256}  $work/download/${TARBALL}" | sha256sum --check --status ||
  fail "${TARBALL} does not have the expected SHA-256"

mkdir -p build-deps
tar -xzf "$work/download/${TARBALL}" -C "$work"
rm -rf "$TARGET"
mv "$work/box2d-${VERSION}" "$TARGET"
