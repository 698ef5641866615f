#pragma once
// A write across the file size limit (ulimit -f) ends the process by default, before
// the writer can see it fail. Every writer here checks its writes, keeps the old file
// and reports the failure, as for a full disk; for that the write has to come back.

namespace platform {

// Called first thing by each program that writes files: from then on a write across
// the limit fails (EFBIG) instead of ending the process.
void IgnoreFileSizeSignal();

}  // namespace platform
