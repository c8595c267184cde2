#!/usr/bin/env bash
# Loads the demo data set into the private database, once: an operator super
# user and administrator, a sales agency, one partner company of each kind
# with its head administrator, drivers, items, zones, a few hundred shipment
# lines in every state with their history, and after-service masters.
# Every demo user gets a password generated here; only its SHA-256 is stored.
# The ids and passwords are printed and written to $TV_STATE/demo-users.txt
# (owner-only). When that file is lost, the next run gives the demo users new
# passwords instead of loading again.
# TALVORIN_DEMO_DATA=0 loads no demo data: only the first super user is
# created (once), with a generated password printed the same way.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export TALVORIN_STATE_DIR="${TV_STATE:?TV_STATE must name the state folder}"
# shellcheck disable=SC1091
. "$ROOT/scripts/lib.sh"

USERS_FILE="$TV_STATE/demo-users.txt"
MARKER="demo-data"
ONLY_SUPER=""
if [ "${TALVORIN_DEMO_DATA:-1}" = "0" ]; then ONLY_SUPER=1; MARKER="first-super-user"; fi

# user id | name | what the user is
DEMO_USERS=(
  "tvsuper|운영 슈퍼유저|operator super user"
  "tvmanager|운영 관리자|operator administrator"
  "tvagency|데모 영업대리점|sales agency"
  "tvseller|데모판매 관리자|head administrator of a seller (kind 1)"
  "tvcarrier|데모배송 관리자|head administrator of a carrier (kind 2, after-service customer)"
  "tvsellcarry|판매배송 관리자|head administrator of a seller and carrier (kind 3)"
  "tvmall|데모몰 관리자|head administrator of a shopping mall (kind 4)"
  "tvmaker|데모제조 관리자|head administrator of a maker (kind 5)"
  "tvmakecarry|제조배송 관리자|head administrator of a maker and carrier (kind 6)"
  "tvmkvendcarry|제조벤더배송 관리자|head administrator of a maker, vendor and carrier (kind 7)"
  "tvmakevend|제조벤더 관리자|head administrator of a maker and vendor (kind 8)"
  "tvtravel|데모여행 관리자|head administrator of a travel agency, sales (kind A)"
  "tvland|데모랜드 관리자|head administrator of a travel agency, land (kind B)"
)

if [ -n "$ONLY_SUPER" ]; then DEMO_USERS=("${DEMO_USERS[0]}"); fi

# 14 characters from the kernel's random source: letters and digits, at
# least one of each (the sign-in's password rule wants 10 to 20 of them).
gen_password() {
  local p=""
  while ! [[ "$p" =~ [A-Za-z] && "$p" =~ [0-9] ]]; do
    p="$(head -c 256 /dev/urandom | tr -dc 'A-HJ-NP-Za-km-z2-9' | head -c 14)"
  done
  printf '%s' "$p"
}

sha256_hex() { printf '%s' "$1" | sha256sum | cut -d' ' -f1; }

declare -A PASS HASH
for entry in "${DEMO_USERS[@]}"; do
  id="${entry%%|*}"
  PASS[$id]="$(gen_password)"
  HASH[$id]="$(sha256_hex "${PASS[$id]}")"
done

write_users_file() {
  ( umask 077
    { echo "# Demo users of this database (user id, password, what the user is)."
      for entry in "${DEMO_USERS[@]}"; do
        id="${entry%%|*}"; rest="${entry#*|}"; what="${rest#*|}"
        printf '%s\t%s\t%s\n' "$id" "${PASS[$id]}" "$what"
      done } > "$USERS_FILE" )
  chmod 600 "$USERS_FILE"
  tv_log "demo users (also in $USERS_FILE):"
  for entry in "${DEMO_USERS[@]}"; do
    id="${entry%%|*}"
    printf '  %-14s %s\n' "$id" "${PASS[$id]}" >&2
  done
}

loaded="$(tv_db_admin -N TALVRDB -e "SELECT COUNT(*) FROM SCHEMA_MIGRATIONS WHERE VERSION IN ('$MARKER', 'demo-data')")"
if [ "$loaded" != "0" ]; then
  if [ -s "$USERS_FILE" ]; then
    tv_log "demo data already loaded; demo users in $USERS_FILE"
    exit 0
  fi
  tv_log "demo data loaded before but $USERS_FILE is missing: new passwords for the demo users"
  {
    echo "START TRANSACTION;"
    for entry in "${DEMO_USERS[@]}"; do
      id="${entry%%|*}"
      echo "UPDATE TALVRDB.L001 SET NEWPASS = '${HASH[$id]}', PASDAT = DATE_FORMAT(CURDATE(), '%Y%m%d'), PASSCK = 'N' WHERE USERID = '$id';"
      echo "UPDATE TALVRDB.I101 SET NEWPASS = '${HASH[$id]}' WHERE USERID = '$id';"
    done
    echo "COMMIT;"
  } | tv_db_admin TALVRDB
  write_users_file
  exit 0
fi

if [ -n "$ONLY_SUPER" ]; then
  tv_log "creating the first super user (no demo data)"
  {
    echo "START TRANSACTION;"
    echo "SET @h_tvsuper = '${HASH[tvsuper]}';"
    cat "$ROOT/db/demo/superuser.sql"
    echo "INSERT INTO TALVRDB.SCHEMA_MIGRATIONS VALUES ('$MARKER', DATE_FORMAT(NOW(), '%Y%m%d%H%i%s'));"
    echo "COMMIT;"
  } | tv_db_admin TALVRDB
  write_users_file
  exit 0
fi

tv_log "loading the demo data"
{
  echo "START TRANSACTION;"
  echo "SET @h_tvsuper = '${HASH[tvsuper]}', @h_tvmanager = '${HASH[tvmanager]}', @h_tvagency = '${HASH[tvagency]}';"
  echo "SET @h_tvseller = '${HASH[tvseller]}', @h_tvcarrier = '${HASH[tvcarrier]}', @h_tvsellcarry = '${HASH[tvsellcarry]}';"
  echo "SET @h_tvmall = '${HASH[tvmall]}', @h_tvmaker = '${HASH[tvmaker]}', @h_tvmakecarry = '${HASH[tvmakecarry]}';"
  echo "SET @h_tvmkvendcarry = '${HASH[tvmkvendcarry]}', @h_tvmakevend = '${HASH[tvmakevend]}';"
  echo "SET @h_tvtravel = '${HASH[tvtravel]}', @h_tvland = '${HASH[tvland]}';"
  cat "$ROOT/db/demo/superuser.sql" "$ROOT/db/demo/demo.sql"
  echo "INSERT INTO TALVRDB.SCHEMA_MIGRATIONS VALUES ('$MARKER', DATE_FORMAT(NOW(), '%Y%m%d%H%i%s'));"
  echo "COMMIT;"
} | tv_db_admin TALVRDB
write_users_file
