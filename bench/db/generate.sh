#!/usr/bin/env bash
# Fills the database of the current state folder with benchmark lines:
# BENCH_LINES (default 1,000,000) L222 lines with their L333 state rows and
# 0-3 L117 history rows each (CODAMT = the last one), spread over 2 years and
# over 200 sellers and 40 carriers with a skewed share (a few big customers,
# many small ones). Generated on the server in chunks; nothing is sent but
# the statements. Source scripts/lib.sh (with the right TALVORIN_STATE_DIR)
# and the database running before calling it.
# BENCH_TRAVEL_SHARE=n makes every n-th seller (the first, the largest, among
# them) a travel agency (I101 kind "A") for the intangible-goods board; 0 or
# unset leaves them all plain sellers. It is applied on every call.
# Usage: bench/db/generate.sh [lines]   (BENCH_REGENERATE=1 makes them anew)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck disable=SC1091
. "$ROOT/scripts/lib.sh"
LINES="${1:-${BENCH_LINES:-1000000}}"
CHUNK=100000

travel_share() {
  local share="${BENCH_TRAVEL_SHARE:-0}"
  case "$share" in ''|*[!0-9]*) tv_log "BENCH_TRAVEL_SHARE must be a number"; return 1 ;; esac
  tv_db_admin TALVRDB -e "UPDATE I101 SET GUUBUN = IF($share > 0 AND MOD(CAST(RIGHT(SABUNN, 5) AS UNSIGNED), GREATEST($share, 1)) = 1 MOD GREATEST($share, 1), 'A', '1') WHERE SAUPNM LIKE 'BENCH1%'"
}

have="$(tv_db_admin -N TALVRDB -e "SELECT COUNT(*) FROM L222 WHERE BACODE LIKE 'B%'")"
if [ "$have" -ge "$LINES" ] && [ -z "${BENCH_REGENERATE:-}" ]; then
  tv_log "benchmark data present ($have lines)"
  travel_share
  exit 0
fi
tv_log "generating $LINES benchmark lines"
start=$(date +%s)
tv_db_admin TALVRDB <<'SQL'
DELETE FROM L117 WHERE BACODE LIKE 'B%';
DELETE FROM L333 WHERE BACODE LIKE 'B%';
DELETE FROM L222 WHERE BACODE LIKE 'B%';
DELETE FROM I101 WHERE SAUPNM LIKE 'BENCH%';
INSERT INTO I101 (SAUPNM, CMPNME, GUUBUN, SUNGIN, SABUNN)
  SELECT CONCAT('BENCH1', LPAD(seq, 4, '0')), CONCAT('벤치판매', seq), '1', 'Y', CONCAT('S', LPAD(seq, 5, '0'))
    FROM seq_1_to_200;
INSERT INTO I101 (SAUPNM, CMPNME, GUUBUN, SUNGIN, SABUNN)
  SELECT CONCAT('BENCH2', LPAD(seq, 4, '0')), CONCAT('벤치배송', seq), '2', 'Y', CONCAT('D', LPAD(seq, 5, '0'))
    FROM seq_1_to_40;
SQL

from=1
while [ "$from" -le "$LINES" ]; do
  to=$(( from + CHUNK - 1 )); [ "$to" -le "$LINES" ] || to="$LINES"
  tv_db_admin TALVRDB <<SQL
SET SESSION unique_checks = 0;
START TRANSACTION;
-- Per line, from hashes of the line number (RAND(n) of neighbouring seeds is
-- correlated): day (uniform over 730 days), seller (skewed: POW(u, 3) puts a
-- large share on the first sellers), carrier, number of history rows (0-3).
INSERT INTO L222 (BACODE, ADDDAT, DEVCDE, DEVSLN, ADMCHH, ADMSER, ORDCDE, ORDQTY, ORDAMT, ITMLST, MEMNME, OWNZIP,
                  OWNADD, OWNTEL, MODTEL, ENTCDE, WIPGBN, PIKCHK, MATCDE, ENTTME, BOXQTY, BAEGBN, SUNAMT, PRDAMT,
                  YEADAT, PANCDE, CUSCDE, SHPCDE, JUUHAK, CODAMT)
  SELECT CONCAT('B', LPAD(seq, 9, '0')), DATE_FORMAT(DAY, '%Y%m%d'), CARRIER, 1, 1, MOD(seq, 5000) + 1,
         CONCAT('BO', seq), 1, 10000 + MOD(seq * 37, 90000), CONCAT('벤치 상품 ', MOD(seq, 500)),
         CONCAT('수취인', MOD(seq, 997)), LPAD(MOD(seq * 13, 99999), 5, '0'),
         CONCAT('서울특별시 벤치구 벤치로 ', MOD(seq, 3000), '번길 ', MOD(seq, 97)),
         CONCAT('010', LPAD(MOD(seq * 7919, 100000000), 8, '0')), CONCAT('010', LPAD(MOD(seq * 7919, 100000000), 8, '0')),
         SELLER, '3', '1', CONCAT('B', LPAD(seq, 9, '0'), '153'), CONCAT(DATE_FORMAT(DAY, '%Y%m%d'), ' 10:00:00'), 1,
         IF(MOD(seq, 2) = 0, '1', ''), 3000, 10000, DATE_FORMAT(DAY + INTERVAL 2 DAY, '%Y%m%d'), SELLER, SELLER,
         '', DATE_FORMAT(DAY, '%Y%m%d'), EVENTS
    FROM (SELECT seq,
                 DATE('2024-01-01') + INTERVAL MOD(CRC32(CONCAT('d', seq)), 730) DAY AS DAY,
                 CONCAT('S', LPAD(1 + FLOOR(POW(CRC32(CONCAT('s', seq)) / 4294967296, 3) * 200), 5, '0')) AS SELLER,
                 CONCAT('D', LPAD(1 + MOD(CRC32(CONCAT('c', seq)), 40), 5, '0')) AS CARRIER,
                 MOD(CRC32(CONCAT('e', seq)), 4) AS EVENTS
            FROM seq_${from}_to_${to}) G;
INSERT INTO L333 (ORDCDE, MATCDE, BACODE, DCJDAT, IPPDAT, DCHDAT, BAEDAT, BAESAB, BAECDE)
  SELECT ORDCDE, MATCDE, BACODE, YEADAT, IF(CODAMT >= 1, ADDDAT, ''), IF(CODAMT >= 2, ADDDAT, ''),
         IF(CODAMT = 3, ADDDAT, ''), IF(CODAMT >= 2, CONCAT('9', RIGHT(DEVCDE, 5)), ''), IF(CODAMT = 3, '01', '')
    FROM L222 WHERE BACODE BETWEEN CONCAT('B', LPAD(${from}, 9, '0')) AND CONCAT('B', LPAD(${to}, 9, '0'));
INSERT INTO L117 (ORDCDE, MATCDE, ORDSLN, BACODE, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTSA, POSTTE)
  SELECT A.ORDCDE, A.MATCDE, S.seq, A.BACODE, ELT(S.seq, '05', '18', '19'), ELT(S.seq, '입고', '배송출발', '배송완료'),
         A.ADDDAT, '1200', '스캔입력', '스캔입력'
    FROM L222 A JOIN seq_1_to_3 S ON S.seq <= A.CODAMT
   WHERE A.BACODE BETWEEN CONCAT('B', LPAD(${from}, 9, '0')) AND CONCAT('B', LPAD(${to}, 9, '0'));
COMMIT;
SQL
  from=$(( to + 1 ))
done
tv_db_admin TALVRDB -e "ANALYZE TABLE L222, L333, L117" >/dev/null
tv_log "generated $LINES lines in $(( $(date +%s) - start )) s"
travel_share
