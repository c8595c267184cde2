#!/usr/bin/env bash
# Puts the built programs on the middleware's file service (folder UPDATE) and
# lists them in the update list S100 with their SHA-256, so the launcher of
# the demo brings its folder up to date after the sign-in. A program whose
# build changed gets a new version (1.<time of this run>); an unchanged one
# keeps its row, so a second start finds nothing newer.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export TALVORIN_STATE_DIR="${TV_STATE:?TV_STATE must name the state folder}"
# shellcheck disable=SC1091
. "$ROOT/scripts/lib.sh"

folder="$TV_STATE/files/UPDATE"
mkdir -p "$folder"
version="1.$(date -u +%Y%m%d%H%M%S)"
for name in Talvorin TalvorinUpdate Vistrel; do
  bin="$TV_BUILD/bin/$name"
  [ -f "$bin" ] || continue
  hash="$(sha256sum "$bin" | cut -d' ' -f1)"
  listed="$(tv_db_admin -N TALVRDB -e "SELECT HASHSUM FROM S100 WHERE PROGID = '$name'")"
  if [ "$listed" = "$hash" ] && [ -f "$folder/$name" ]; then continue; fi
  cp "$bin" "$folder/.$name.copy" && mv -f "$folder/.$name.copy" "$folder/$name"
  tv_db_admin TALVRDB -e "INSERT INTO S100 (PROGID, LSTVER, DOWNCK, HASHSUM) VALUES ('$name', '$version', '', '$hash')
      ON DUPLICATE KEY UPDATE LSTVER = VALUES(LSTVER), DOWNCK = '', HASHSUM = VALUES(HASHSUM)"
  tv_log "update list: $name $version"
done
