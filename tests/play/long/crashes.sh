#!/bin/bash
# Every write and every sync of the save in turn, killed and failing: see ../saves/crashes.sh.
CRASH_STEP=1 exec bash "$(dirname "$0")/../saves/crashes.sh" "$@"
