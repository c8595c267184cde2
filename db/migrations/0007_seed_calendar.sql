-- The calendar: one row per day from 2010 through 2040 with the weekday's
-- name. Reports that list days list exactly these rows.
SET STATEMENT max_recursive_iterations = 20000 FOR
INSERT INTO TALVRDB.J107 (CALDAT, KSYOIL)
WITH RECURSIVE D (DAY) AS (
  SELECT DATE('2010-01-01')
  UNION ALL
  SELECT DAY + INTERVAL 1 DAY FROM D WHERE DAY < '2040-12-31'
)
SELECT DATE_FORMAT(DAY, '%Y%m%d'),
       ELT(DAYOFWEEK(DAY), '일', '월', '화', '수', '목', '금', '토')
  FROM D
ON DUPLICATE KEY UPDATE KSYOIL = VALUES(KSYOIL);
