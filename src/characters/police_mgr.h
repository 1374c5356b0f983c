#pragma once
// The dispatcher lives with the officers; this name stays for its callers.

#include "characters/police/police_mgr.h"
