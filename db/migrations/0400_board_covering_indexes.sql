-- The board indexes of 0008 again, now covering the status board's count and
-- page selection: after the board order (company, ADDDAT, ADMCHH, ADMSER) and
-- the key BACODE, which makes that order total, they carry ORDAMT (the count
-- sums it) and CUSCDE (an agency's lines are those of its customers). So the
-- count and the choice of a page's labels read the index alone, never the
-- rows. The key is named explicitly so that the order stays
-- (..., ADMSER, BACODE) with the new columns behind it.
ALTER TABLE TALVRDB.L222
  DROP INDEX IF EXISTS L222_CUS_BOARD,
  DROP INDEX IF EXISTS L222_PAN_BOARD,
  DROP INDEX IF EXISTS L222_DEV_BOARD,
  DROP INDEX IF EXISTS L222_MAK_BOARD,
  DROP INDEX IF EXISTS L222_SHP_BOARD,
  DROP INDEX IF EXISTS L222_DATE_BOARD,
  ADD INDEX L222_CUS_BOARD (CUSCDE, ADDDAT, ADMCHH, ADMSER, BACODE, ORDAMT),
  ADD INDEX L222_PAN_BOARD (PANCDE, ADDDAT, ADMCHH, ADMSER, BACODE, ORDAMT, CUSCDE),
  ADD INDEX L222_DEV_BOARD (DEVCDE, ADDDAT, ADMCHH, ADMSER, BACODE, ORDAMT, CUSCDE),
  ADD INDEX L222_MAK_BOARD (MAKCDE, ADDDAT, ADMCHH, ADMSER, BACODE, ORDAMT, CUSCDE),
  ADD INDEX L222_SHP_BOARD (SHPCDE, ADDDAT, ADMCHH, ADMSER, BACODE, ORDAMT, CUSCDE),
  ADD INDEX L222_DATE_BOARD (ADDDAT, ADMCHH, ADMSER, BACODE, ORDAMT, CUSCDE);
