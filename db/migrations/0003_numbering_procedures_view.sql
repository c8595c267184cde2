-- Numbering counters, the server procedures the programs call by name, the
-- consultation-line view and the file list behind gm_image_search.
-- Procedures are created with CREATE OR REPLACE, so this file can be applied
-- again at any time.

-- One counter row per numbering kind: the prefix FIXNUM and the last serial
-- issued under it. WIDTH is the number of serial digits in the formatted text;
-- when a block would not fit in WIDTH digits the prefix moves on by one and
-- the serials start again at 1, so a serial is never cut.
CREATE TABLE IF NOT EXISTS TALVRDB.NUMSEQ (
  TAKCDE VARCHAR(10) NOT NULL DEFAULT '',
  FIXNUM INT NOT NULL DEFAULT 0,
  LSTNUM BIGINT NOT NULL DEFAULT 0,
  WIDTH INT NOT NULL DEFAULT 9,
  REMARK VARCHAR(100) NOT NULL DEFAULT '',
  PRIMARY KEY (TAKCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Last intake batch number (L222.ADMCHH) issued per company and day.
CREATE TABLE IF NOT EXISTS TALVRDB.CHHSEQ (
  CUSCDE VARCHAR(20) NOT NULL DEFAULT '',
  ADDDAT CHAR(8) NOT NULL DEFAULT '',
  LSTCHH INT NOT NULL DEFAULT 0,
  PRIMARY KEY (CUSCDE, ADDDAT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Files present in the middleware's file service, by folder and name; the
-- file service records every upload and removes the row on delete.
CREATE TABLE IF NOT EXISTS TALVRDB.FILE_LIST (
  FOLDER VARCHAR(100) NOT NULL DEFAULT '',
  FLNAME VARCHAR(255) NOT NULL DEFAULT '',
  FLSIZE BIGINT NOT NULL DEFAULT 0,
  UPDTME CHAR(14) NOT NULL DEFAULT '',
  PRIMARY KEY (FOLDER, FLNAME),
  KEY FILE_LIST_NAME (FLNAME)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE OR REPLACE VIEW TALVRDB.V224 AS
  SELECT BACODE, SLINEE, CSSDAT FROM TALVRDB.L114;

DELIMITER //

-- Reserves p_count consecutive serials of numbering kind p_kind and answers
-- the first one (sernum), the prefix (fixnum) and the kind (takcde).
-- sernum 0 means no number was issued (unknown kind, bad count, an error).
-- The counter row is locked FOR UPDATE, so concurrent callers never get
-- overlapping blocks. Called outside a transaction, the procedure commits its
-- own; inside the caller's transaction it joins it (and an error is raised
-- again so the caller's handler sees the failure).
CREATE OR REPLACE PROCEDURE TALVRDB.gm_LastSongJangNumber(
  IN p_kind VARCHAR(40), IN p_count VARCHAR(40),
  OUT sernum INT, OUT fixnum INT, OUT takcde VARCHAR(10))
MODIFIES SQL DATA
proc: BEGIN
  DECLARE v_own INT DEFAULT 0;
  DECLARE v_count BIGINT DEFAULT 0;
  DECLARE v_fix INT DEFAULT NULL;
  DECLARE v_last BIGINT DEFAULT NULL;
  DECLARE v_width INT DEFAULT 9;
  DECLARE v_max BIGINT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET sernum = 0, fixnum = 0, takcde = '';
    IF v_own = 1 THEN
      ROLLBACK;
    ELSE
      RESIGNAL;
    END IF;
  END;

  SET sernum = 0, fixnum = 0, takcde = '';
  IF TRIM(p_count) REGEXP '^[0-9]{1,9}$' THEN
    SET v_count = CAST(TRIM(p_count) AS UNSIGNED);
  END IF;
  IF v_count < 1 THEN LEAVE proc; END IF;

  IF @@in_transaction = 0 THEN
    SET v_own = 1;
    START TRANSACTION;
  END IF;
  SELECT N.FIXNUM, N.LSTNUM, N.WIDTH INTO v_fix, v_last, v_width
    FROM TALVRDB.NUMSEQ N WHERE N.TAKCDE = p_kind FOR UPDATE;
  SET v_max = POW(10, LEAST(GREATEST(v_width, 1), 12)) - 1;
  IF v_fix IS NULL OR v_count > v_max THEN
    IF v_own = 1 THEN COMMIT; END IF;
    LEAVE proc;
  END IF;
  IF v_last + v_count > v_max THEN
    SET v_fix = v_fix + 1, v_last = 0;
  END IF;
  -- Columns are qualified: the OUT parameters share their names.
  UPDATE TALVRDB.NUMSEQ N SET N.FIXNUM = v_fix, N.LSTNUM = v_last + v_count
   WHERE N.TAKCDE = p_kind;
  IF v_own = 1 THEN COMMIT; END IF;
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
  DECLARE v_own INT DEFAULT 0;
  DECLARE v_last INT DEFAULT NULL;
  DECLARE v_next INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET sernum = 0;
    IF v_own = 1 THEN
      ROLLBACK;
    ELSE
      RESIGNAL;
    END IF;
  END;

  SET sernum = 0;
  IF p_cuscde IS NULL OR p_cuscde = '' OR CHAR_LENGTH(p_cuscde) > 20 OR p_date IS NULL
     OR p_date NOT REGEXP '^[0-9]{8}$' THEN
    LEAVE proc;
  END IF;
  IF @@in_transaction = 0 THEN
    SET v_own = 1;
    START TRANSACTION;
  END IF;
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
  IF v_own = 1 THEN COMMIT; END IF;
  SET sernum = v_next;
END //

-- The label number of an order already entered with the same order number,
-- receiver telephone (digits) and, when given, courier waybill number;
-- empty when there is none.
CREATE OR REPLACE PROCEDURE TALVRDB.gm_ordjngbok(
  IN p_ordcde VARCHAR(100), IN p_tel VARCHAR(100), IN p_duncde VARCHAR(100),
  OUT BACODE VARCHAR(30))
READS SQL DATA
BEGIN
  DECLARE v_found VARCHAR(30) DEFAULT '';
  SELECT A.BACODE INTO v_found FROM TALVRDB.L222 A
   WHERE A.ORDCDE = p_ordcde
     AND REGEXP_REPLACE(A.OWNTEL, '[^0-9]', '') = REGEXP_REPLACE(IFNULL(p_tel, ''), '[^0-9]', '')
     AND (IFNULL(p_duncde, '') = '' OR A.DUNCDE = p_duncde)
   ORDER BY A.BACODE LIMIT 1;
  SET BACODE = IFNULL(v_found, '');
END //

-- Whether a file of that name is in the file service: found 'Y' or 'N'.
-- A name may be given bare or as "FOLDER/NAME".
CREATE OR REPLACE PROCEDURE TALVRDB.gm_image_search(
  IN p_flname VARCHAR(400), OUT found CHAR(1))
READS SQL DATA
BEGIN
  SET found = 'N';
  IF LOCATE('/', IFNULL(p_flname, '')) > 0 THEN
    IF EXISTS (SELECT 1 FROM TALVRDB.FILE_LIST F
                WHERE F.FOLDER = SUBSTRING_INDEX(p_flname, '/', 1)
                  AND F.FLNAME = SUBSTRING(p_flname, LOCATE('/', p_flname) + 1)) THEN
      SET found = 'Y';
    END IF;
  ELSEIF EXISTS (SELECT 1 FROM TALVRDB.FILE_LIST F WHERE F.FLNAME = p_flname) THEN
    SET found = 'Y';
  END IF;
END //

DELIMITER ;
