#pragma once
// Marks a field as shown but not editable in the content editor; it has no
// effect while the game runs.

struct ReadOnlyAttribute {};
