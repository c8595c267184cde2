-- Numbers are issued outside the caller's transaction. This file once made
-- the counters non-transactional tables guarded by named server locks; a
-- cluster replicates neither, so migration 0111 keeps the counters in InnoDB
-- and draws every number in a transaction of its own. Nothing is left to do
-- here (applying the old form again would undo 0111).
DO 0;
