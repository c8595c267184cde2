-- Numbers are issued outside the caller's transaction. A screen that draws
-- further label numbers inside a long transaction (the bulk upload, the box
-- dialog) must not hold every other user's numbering until it commits, and
-- numbers once issued are not issued again after a rollback. The counters
-- therefore live in crash-safe non-transactional Aria tables, and each
-- procedure serialises its read-and-advance with a named server lock that
-- is held only while the procedure runs.
ALTER TABLE TALVRDB.NUMSEQ ENGINE = Aria TRANSACTIONAL = 1;
ALTER TABLE TALVRDB.CHHSEQ ENGINE = Aria TRANSACTIONAL = 1;

DELIMITER //

-- Reserves p_count consecutive serials of numbering kind p_kind and answers
-- the first one (sernum), the prefix (fixnum) and the kind (takcde).
-- sernum 0 means no number was issued (unknown kind, bad count, the counter
-- busy for 10 s, an error); the client then asks once more. When a block
-- would not fit the kind's WIDTH digits the prefix moves on by one and the
-- serials restart at 1, so a serial is never cut.
CREATE OR REPLACE PROCEDURE TALVRDB.gm_LastSongJangNumber(
  IN p_kind VARCHAR(40), IN p_count VARCHAR(40),
  OUT sernum INT, OUT fixnum INT, OUT takcde VARCHAR(10))
MODIFIES SQL DATA
proc: BEGIN
  DECLARE v_lock VARCHAR(64);
  DECLARE v_count BIGINT DEFAULT 0;
  DECLARE v_fix INT DEFAULT NULL;
  DECLARE v_last BIGINT DEFAULT NULL;
  DECLARE v_width INT DEFAULT 9;
  DECLARE v_max BIGINT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    DO RELEASE_LOCK(v_lock);
    SET sernum = 0, fixnum = 0, takcde = '';
  END;

  SET sernum = 0, fixnum = 0, takcde = '';
  IF TRIM(p_count) REGEXP '^[0-9]{1,9}$' THEN
    SET v_count = CAST(TRIM(p_count) AS UNSIGNED);
  END IF;
  IF v_count < 1 OR p_kind IS NULL OR CHAR_LENGTH(p_kind) > 10 THEN LEAVE proc; END IF;

  SET v_lock = CONCAT('TALVRDB.NUMSEQ.', p_kind);
  IF IFNULL(GET_LOCK(v_lock, 10), 0) <> 1 THEN LEAVE proc; END IF;
  SELECT N.FIXNUM, N.LSTNUM, N.WIDTH INTO v_fix, v_last, v_width
    FROM TALVRDB.NUMSEQ N WHERE N.TAKCDE = p_kind;
  SET v_max = POW(10, LEAST(GREATEST(v_width, 1), 12)) - 1;
  IF v_fix IS NULL OR v_count > v_max THEN
    DO RELEASE_LOCK(v_lock);
    LEAVE proc;
  END IF;
  IF v_last + v_count > v_max THEN
    SET v_fix = v_fix + 1, v_last = 0;
  END IF;
  -- Columns are qualified: the OUT parameters share their names.
  UPDATE TALVRDB.NUMSEQ N SET N.FIXNUM = v_fix, N.LSTNUM = v_last + v_count
   WHERE N.TAKCDE = p_kind;
  DO RELEASE_LOCK(v_lock);
  SET sernum = v_last + 1, fixnum = v_fix, takcde = p_kind;
END //

-- The next intake batch number of a company and day (L222.ADMCHH). The fixed
-- batches 800, 994, 996, 998 and 999 are never issued. A new company/day
-- counter starts after the highest ordinary batch already in L222.
-- sernum 0 means failure; the client asks a second time.
CREATE OR REPLACE PROCEDURE TALVRDB.gm_MaxChh_Find2(
  IN p_cuscde VARCHAR(100), IN p_date VARCHAR(40), OUT sernum INT)
MODIFIES SQL DATA
proc: BEGIN
  DECLARE v_lock VARCHAR(64);
  DECLARE v_last INT DEFAULT NULL;
  DECLARE v_next INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    DO RELEASE_LOCK(v_lock);
    SET sernum = 0;
  END;

  SET sernum = 0;
  IF p_cuscde IS NULL OR p_cuscde = '' OR CHAR_LENGTH(p_cuscde) > 20 OR p_date IS NULL
     OR p_date NOT REGEXP '^[0-9]{8}$' THEN
    LEAVE proc;
  END IF;
  SET v_lock = CONCAT('TALVRDB.CHHSEQ.', p_cuscde, '.', p_date);
  IF IFNULL(GET_LOCK(v_lock, 10), 0) <> 1 THEN LEAVE proc; END IF;
  SELECT C.LSTCHH INTO v_last FROM TALVRDB.CHHSEQ C
   WHERE C.CUSCDE = p_cuscde AND C.ADDDAT = p_date;
  IF v_last IS NULL THEN
    SET v_last = GREATEST(
      COALESCE((SELECT MAX(A.ADMCHH) FROM TALVRDB.L222 A
                 WHERE A.CUSCDE = p_cuscde AND A.ADDDAT = p_date AND A.ADMCHH < 800), 0),
      COALESCE((SELECT MAX(B.ADMCHH) FROM TALVRDB.L222 B
                 WHERE B.DEVCDE = p_cuscde AND B.ADDDAT = p_date AND B.ADMCHH < 800), 0));
  END IF;
  SET v_next = v_last + 1;
  WHILE v_next IN (800, 994, 996, 998, 999) DO
    SET v_next = v_next + 1;
  END WHILE;
  INSERT INTO TALVRDB.CHHSEQ (CUSCDE, ADDDAT, LSTCHH) VALUES (p_cuscde, p_date, v_next)
    ON DUPLICATE KEY UPDATE LSTCHH = VALUES(LSTCHH);
  DO RELEASE_LOCK(v_lock);
  SET sernum = v_next;
END //

DELIMITER ;
