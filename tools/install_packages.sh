#!/bin/sh
# Installs those packages of packages.txt that are missing. With none missing it needs neither root nor a network.
set -eu

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of tools/packages.txt yourself." >&2
    exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=$(grep -vxF "$installed" "$(dirname "$0")/packages.txt" | tr '\n' ' ')
[ -n "$missing" ] || exit 0

echo "Installing $missing"
sudo=
[ "$(id -u)" = 0 ] || sudo=sudo
$sudo apt-get update
# shellcheck disable=SC2086
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
