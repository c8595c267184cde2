-- A draw that keeps meeting other writers of its counter no longer ends
-- quietly without a number: after its own redraws it reports the conflict
-- (1213, as the database itself does), so the middleware runs the draw again
-- and a caller that still gets nothing sees why. The procedures are
-- otherwise those of 0111.

DELIMITER //

-- Reserves p_count consecutive serials of numbering kind p_kind and answers
-- the first one (sernum), the prefix (fixnum) and the kind (takcde).
-- sernum 0 means no number was issued (unknown kind, bad count, no right to
-- the counter, an error). When a block would not fit the kind's WIDTH digits
-- the prefix moves on by one and the serials restart at 1.
CREATE OR REPLACE PROCEDURE TALVRDB.gm_LastSongJangNumber(
  IN p_kind VARCHAR(40), IN p_count VARCHAR(40),
  OUT sernum INT, OUT fixnum INT, OUT takcde VARCHAR(10))
MODIFIES SQL DATA
SQL SECURITY INVOKER
proc: BEGIN
  DECLARE v_joined INT DEFAULT @@in_transaction;
  DECLARE v_attempt INT DEFAULT 0;
  DECLARE v_retry INT DEFAULT 1;
  DECLARE v_count BIGINT DEFAULT 0;
  DECLARE v_fix INT;
  DECLARE v_last BIGINT;
  DECLARE v_width INT;
  DECLARE v_max BIGINT;

  SET sernum = 0, fixnum = 0, takcde = '';
  IF TRIM(p_count) REGEXP '^[0-9]{1,9}$' THEN
    SET v_count = CAST(TRIM(p_count) AS UNSIGNED);
  END IF;
  IF v_count < 1 OR p_kind IS NULL OR CHAR_LENGTH(p_kind) > 10 THEN LEAVE proc; END IF;

  WHILE v_retry = 1 AND v_attempt < 50 DO
    SET v_retry = 0, v_attempt = v_attempt + 1, v_fix = NULL, v_last = NULL, v_width = 9;
    draw: BEGIN
      -- A conflict with another node or a deadlock: draw again. Inside the
      -- caller's transaction the database has rolled that back: say so.
      DECLARE EXIT HANDLER FOR 1213
      BEGIN
        IF v_joined THEN RESIGNAL; END IF;
        ROLLBACK;
        SET v_retry = 1;
      END;
      DECLARE EXIT HANDLER FOR SQLEXCEPTION
      BEGIN
        IF v_joined THEN RESIGNAL; END IF;
        ROLLBACK;
      END;
      IF NOT v_joined THEN START TRANSACTION; END IF;
      SELECT N.FIXNUM, N.LSTNUM, N.WIDTH INTO v_fix, v_last, v_width
        FROM TALVRDB.NUMSEQ N WHERE N.TAKCDE = p_kind FOR UPDATE;
      SET v_max = POW(10, LEAST(GREATEST(v_width, 1), 12)) - 1;
      IF v_fix IS NULL OR v_count > v_max THEN
        IF NOT v_joined THEN COMMIT; END IF;
        LEAVE draw;
      END IF;
      IF v_last + v_count > v_max THEN
        SET v_fix = v_fix + 1, v_last = 0;
      END IF;
      -- Columns are qualified: the OUT parameters share their names.
      UPDATE TALVRDB.NUMSEQ N SET N.FIXNUM = v_fix, N.LSTNUM = v_last + v_count
       WHERE N.TAKCDE = p_kind;
      IF NOT v_joined THEN COMMIT; END IF;
      SET sernum = v_last + 1, fixnum = v_fix, takcde = p_kind;
    END draw;
    IF v_retry = 1 THEN DO SLEEP(RAND() * LEAST(0.001 * POW(2, LEAST(v_attempt, 6)), 0.05)); END IF;
  END WHILE;
  IF v_retry = 1 THEN
    SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213,
      MESSAGE_TEXT = 'Deadlock found when drawing a number; try restarting transaction';
  END IF;
END //

-- The next intake batch number of a company and day (L222.ADMCHH). The fixed
-- batches 800, 994, 996, 998 and 999 are never issued. A new company/day
-- counter starts after the highest ordinary batch already in L222.
-- sernum 0 means failure; the client asks a second time.
CREATE OR REPLACE PROCEDURE TALVRDB.gm_MaxChh_Find2(
  IN p_cuscde VARCHAR(100), IN p_date VARCHAR(40), OUT sernum INT)
MODIFIES SQL DATA
SQL SECURITY INVOKER
proc: BEGIN
  DECLARE v_joined INT DEFAULT @@in_transaction;
  DECLARE v_attempt INT DEFAULT 0;
  DECLARE v_retry INT DEFAULT 1;
  DECLARE v_last INT;
  DECLARE v_next INT;

  SET sernum = 0;
  IF p_cuscde IS NULL OR p_cuscde = '' OR CHAR_LENGTH(p_cuscde) > 20 OR p_date IS NULL
     OR p_date NOT REGEXP '^[0-9]{8}$' THEN
    LEAVE proc;
  END IF;
  WHILE v_retry = 1 AND v_attempt < 50 DO
    SET v_retry = 0, v_attempt = v_attempt + 1;
    draw: BEGIN
      DECLARE EXIT HANDLER FOR 1213
      BEGIN
        IF v_joined THEN RESIGNAL; END IF;
        ROLLBACK;
        SET v_retry = 1;
      END;
      DECLARE EXIT HANDLER FOR SQLEXCEPTION
      BEGIN
        IF v_joined THEN RESIGNAL; END IF;
        ROLLBACK;
      END;
      IF NOT v_joined THEN START TRANSACTION; END IF;
      INSERT INTO TALVRDB.CHHSEQ (CUSCDE, ADDDAT, LSTCHH)
        SELECT p_cuscde, p_date, GREATEST(
          COALESCE((SELECT MAX(A.ADMCHH) FROM TALVRDB.L222 A
                     WHERE A.CUSCDE = p_cuscde AND A.ADDDAT = p_date AND A.ADMCHH < 800), 0),
          COALESCE((SELECT MAX(B.ADMCHH) FROM TALVRDB.L222 B
                     WHERE B.DEVCDE = p_cuscde AND B.ADDDAT = p_date AND B.ADMCHH < 800), 0))
      ON DUPLICATE KEY UPDATE LSTCHH = LSTCHH;
      SELECT C.LSTCHH INTO v_last FROM TALVRDB.CHHSEQ C
       WHERE C.CUSCDE = p_cuscde AND C.ADDDAT = p_date FOR UPDATE;
      SET v_next = v_last + 1;
      WHILE v_next IN (800, 994, 996, 998, 999) DO
        SET v_next = v_next + 1;
      END WHILE;
      UPDATE TALVRDB.CHHSEQ C SET C.LSTCHH = v_next
       WHERE C.CUSCDE = p_cuscde AND C.ADDDAT = p_date;
      IF NOT v_joined THEN COMMIT; END IF;
      SET sernum = v_next;
    END draw;
    IF v_retry = 1 THEN DO SLEEP(RAND() * LEAST(0.001 * POW(2, LEAST(v_attempt, 6)), 0.05)); END IF;
  END WHILE;
  IF v_retry = 1 THEN
    SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213,
      MESSAGE_TEXT = 'Deadlock found when drawing a number; try restarting transaction';
  END IF;
END //

-- Reserves p_count consecutive L222.ADMSER serials of a company and day and
-- answers the first: one above both the last one issued and the highest in
-- L222 (lines entered without this procedure count too). sernum 0 on bad
-- input or failure.
CREATE OR REPLACE PROCEDURE TALVRDB.tv_next_admser(
  IN p_cuscde VARCHAR(100), IN p_date VARCHAR(40), IN p_count VARCHAR(40), OUT sernum INT)
MODIFIES SQL DATA
SQL SECURITY INVOKER
proc: BEGIN
  DECLARE v_joined INT DEFAULT @@in_transaction;
  DECLARE v_attempt INT DEFAULT 0;
  DECLARE v_retry INT DEFAULT 1;
  DECLARE v_count INT DEFAULT 0;
  DECLARE v_first INT;

  SET sernum = 0;
  IF TRIM(p_count) REGEXP '^[0-9]{1,6}$' THEN
    SET v_count = CAST(TRIM(p_count) AS UNSIGNED);
  END IF;
  IF v_count < 1 OR p_cuscde IS NULL OR CHAR_LENGTH(p_cuscde) > 20 OR p_date IS NULL
     OR CHAR_LENGTH(p_date) > 8 THEN
    LEAVE proc;
  END IF;
  WHILE v_retry = 1 AND v_attempt < 50 DO
    SET v_retry = 0, v_attempt = v_attempt + 1;
    draw: BEGIN
      DECLARE EXIT HANDLER FOR 1213
      BEGIN
        IF v_joined THEN RESIGNAL; END IF;
        ROLLBACK;
        SET v_retry = 1;
      END;
      DECLARE EXIT HANDLER FOR SQLEXCEPTION
      BEGIN
        IF v_joined THEN RESIGNAL; END IF;
        ROLLBACK;
      END;
      IF NOT v_joined THEN START TRANSACTION; END IF;
      INSERT INTO TALVRDB.ADMSEQ (CUSCDE, ADDDAT, LSTSER) VALUES (p_cuscde, p_date, 0)
        ON DUPLICATE KEY UPDATE LSTSER = LSTSER;
      SELECT S.LSTSER INTO v_first FROM TALVRDB.ADMSEQ S
       WHERE S.CUSCDE = p_cuscde AND S.ADDDAT = p_date FOR UPDATE;
      SET v_first = GREATEST(v_first,
        COALESCE((SELECT MAX(A.ADMSER) FROM TALVRDB.L222 A
                   WHERE A.CUSCDE = p_cuscde AND A.ADDDAT = p_date), 0)) + 1;
      UPDATE TALVRDB.ADMSEQ S SET S.LSTSER = v_first + v_count - 1
       WHERE S.CUSCDE = p_cuscde AND S.ADDDAT = p_date;
      IF NOT v_joined THEN COMMIT; END IF;
      SET sernum = v_first;
    END draw;
    IF v_retry = 1 THEN DO SLEEP(RAND() * LEAST(0.001 * POW(2, LEAST(v_attempt, 6)), 0.05)); END IF;
  END WHILE;
  IF v_retry = 1 THEN
    SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213,
      MESSAGE_TEXT = 'Deadlock found when drawing a number; try restarting transaction';
  END IF;
END //

DELIMITER ;
