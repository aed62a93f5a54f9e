// Locked parameters and the input the host takes over: the local functions
// of the commands whose parameters the host may lock, written once.  A
// command keeps the locked parameters in one cell; its field writer locks or
// frees one by a record source (set_locked), its stores ask first whether a
// parameter may change (may_change), and its dispatch hands its input to the
// host, which may take it over (filter_input, forward_value) and apply it
// later (apply_forwarded).
#pragma once

#include "kit/command.h"

namespace kit {

// The constants one module uses for them.
struct LockRoles {
  // host operations
  int list_contains;
  int remove_from_list;
  int error_report_text;
  int report_message;
  int forward_callback_value;
  int apply_setting_pair;
  // keywords and keys
  int report_keyword;  // may_change: whether a locked parameter is reported
  int setting_key;     // apply_setting_pair: the key before the forwarded value
  int table_key;       // apply_setting_pair: the key before the parameter table
};

// The cells of one command that they use.
struct LockCells {
  int locked_keys;
  int parameter_table;
  int forwarded_value;
  int forward_value;  // the closure cell of forward_value
};

// The error text of `parameter`'s entry in `table`, a parameter table
// (error_report_text), to report_message: how a command reports a parameter
// it refuses or misses.
void report_entry(Closure& c, const LockRoles& r, LAOBJ* table, LAOBJ* parameter);

// set_locked (parameter &optional flag), in a closure entered with one
// required and one optional argument: a given flag (`flag_given`, read before
// the entry) frees the parameter (non-NIL) or locks it (NIL); T when it is not
// locked (list_contains), else NIL.
void set_locked(Closure& c, const LockRoles& r, const LockCells& cells, bool flag_given);
// may_change (parameter &key report (default T)), in a closure entered with
// one required argument and keywords: T for a parameter that is not locked;
// a locked one's entry in the parameter table is reported (error_report_text,
// report_message) unless report is NIL, and NIL.
void may_change(Closure& c, const LockRoles& r, const LockCells& cells);
// filter_input (x): forward_value's answer kept in the forwarded value; NIL
// when it is non-NIL (the host took the input over), else x.
void filter_input(Closure& c, const LockCells& cells);
// forward_value (x): tail call forward_callback_value (x, locked keys).
void forward_value(Closure& c, const LockRoles& r, const LockCells& cells);
// apply_forwarded (): tail call apply_setting_pair (setting key, forwarded
// value, table key, parameter table).
void apply_forwarded(Closure& c, const LockRoles& r, const LockCells& cells);

}  // namespace kit
