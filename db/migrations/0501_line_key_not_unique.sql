-- Order intake: the line key (ORDCDE, MATCDE) of L222 is no longer unique.
-- Rows of one upload that go to one receiver share their match code, so two
-- sheet rows of one order number to one receiver are two lines with the same
-- ORDCDE and MATCDE (they share one L333 delivery state). The index keeps its
-- name and columns for the lookups by order and match code.
-- Safe to apply again: the unique key is replaced only while it is unique.

DELIMITER //

CREATE OR REPLACE PROCEDURE TALVRDB.tv_relax_line_key()
MODIFIES SQL DATA
SQL SECURITY INVOKER
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.STATISTICS
              WHERE TABLE_SCHEMA = 'TALVRDB' AND TABLE_NAME = 'L222'
                AND INDEX_NAME = 'L222_LINE' AND NON_UNIQUE = 0) THEN
    -- Both in one statement, so the lookups never lose their index.
    ALTER TABLE TALVRDB.L222 DROP INDEX L222_LINE, ADD INDEX L222_LINE (ORDCDE, MATCDE);
  END IF;
END //

DELIMITER ;

CALL TALVRDB.tv_relax_line_key();
DROP PROCEDURE IF EXISTS TALVRDB.tv_relax_line_key;
