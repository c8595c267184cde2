#!/usr/bin/env bash
# Builds, installs the peers of the comparison (unzip and the Debian package
# python3-openpyxl: benchmark peers only, not part of what the programs or the
# tests need) and prints the spreadsheet reader's figures. Arguments go to
# bench_sheet_read ([rows] [folder]).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
. "$ROOT/scripts/lib.sh"

tv_install_packages
peers=()
for p in unzip python3-openpyxl; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || peers+=("$p")
done
if [ ${#peers[@]} -gt 0 ]; then
  tv_log "installing the benchmark's peers: ${peers[*]}"
  { tv_sudo apt-get update -qq && tv_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${peers[@]}"; } \
    || tv_log "could not install ${peers[*]}: those comparisons are left out"
fi
tv_build
"$TV_BUILD/bin/bench_sheet_read" "$@"
