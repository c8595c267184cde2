-- Numbering kinds of gm_LastSongJangNumber with their first prefix. Applying
-- this again never resets a counter: only the width and the remark are kept
-- up to date.
INSERT INTO TALVRDB.NUMSEQ (TAKCDE, FIXNUM, LSTNUM, WIDTH, REMARK) VALUES
  ('01', 6, 0, 9, 'label (waybill) numbers L222.BACODE'),
  ('07', 7, 0, 9, 'match codes of single entries'),
  ('77', 3, 0, 9, 'match codes of bulk uploads and chained lines'),
  ('06', 6, 0, 6, 'company codes I101.SABUNN and agency codes L101.SABUNN'),
  ('05', 1, 0, 6, 'driver and guide codes T101.BASCDE')
ON DUPLICATE KEY UPDATE WIDTH = VALUES(WIDTH), REMARK = VALUES(REMARK);
