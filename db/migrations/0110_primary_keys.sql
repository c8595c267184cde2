-- Every table has a primary key. A cluster that replicates rows (Galera)
-- identifies a row by its primary key; without one it cannot apply a delete
-- or an update on the other nodes reliably, nor tell two writers of the same
-- row apart. The unique keys below were already the tables' identity, so they
-- are promoted; the post-code table J701 had none and gets a surrogate number
-- (the screens name the columns they read, so they do not see it).
-- Safe to apply again: each step looks whether it was done.

DELIMITER //

CREATE OR REPLACE PROCEDURE TALVRDB.tv_promote_unique_key(
  IN p_table VARCHAR(64), IN p_key VARCHAR(64), IN p_columns VARCHAR(400))
MODIFIES SQL DATA
SQL SECURITY INVOKER
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.TABLE_CONSTRAINTS
                  WHERE TABLE_SCHEMA = 'TALVRDB' AND TABLE_NAME = p_table
                    AND CONSTRAINT_TYPE = 'PRIMARY KEY') THEN
    -- Both in one statement, so the table is never without its identity.
    SET @tv_sql = CONCAT('ALTER TABLE TALVRDB.', p_table, ' DROP INDEX ', p_key,
                         ', ADD PRIMARY KEY (', p_columns, ')');
    PREPARE tv_stmt FROM @tv_sql;
    EXECUTE tv_stmt;
    DEALLOCATE PREPARE tv_stmt;
  END IF;
END //

DELIMITER ;

CALL TALVRDB.tv_promote_unique_key('L005', 'L005_ID', 'CUSCDE, DEVCDE');
CALL TALVRDB.tv_promote_unique_key('L006', 'L006_ID', 'CUSCDE, MAKCDE');
CALL TALVRDB.tv_promote_unique_key('L007', 'L007_ID', 'CUSCDE, PANCDE');
CALL TALVRDB.tv_promote_unique_key('E102', 'E102_ID', 'SHPCDE, SHPICD, CUSCDE, CUSICD, DANCDE, DANCD2');
CALL TALVRDB.tv_promote_unique_key('L222_MEMO', 'L222_MEMO_OWNER', 'BACODE, SABUNN');
DROP PROCEDURE IF EXISTS TALVRDB.tv_promote_unique_key;

ALTER TABLE TALVRDB.J701 ADD COLUMN IF NOT EXISTS J701ID BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY;
