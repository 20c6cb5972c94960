// Numbers and dates typed into the input block, and dates shown as text.
#pragma once

#include <string>

namespace th::platform {
struct CalendarDate;
}

namespace th::kit {

class Module;
class ControlRecord;

struct NumberEntry {
    int length = 0;  // -1 Esc, 0 Enter alone (value unchecked), else characters typed
    double value = 0;
};

// The simple form: 6 characters, a signed decimal number. Messages have no
// full stop.
NumberEntry enterNumber(Module& module, double minimum, double maximum, bool wholeOnly);
// Continues the last simple-form entry with its text kept, after the caller
// has shown a message of its own about the value, and checks it again.
NumberEntry resumeNumber(Module& module, double minimum, double maximum, bool wholeOnly);
// The fraction form: 9 characters, also "12 3/8" and "3/8". Messages end
// with a full stop.
NumberEntry enterFraction(Module& module, double minimum, double maximum, bool wholeOnly);

struct DateEntry {
    int length = 0;   // -1 Esc, 0 Enter alone, else 6
    double date = 0;  // the date number when accepted
};

// Prompts in the program's own way, takes six digits in the order of the
// control record and returns the date number; a date after today is
// questioned where the program's traits ask for it.
DateEntry enterDate(Module& module);

// The order letter and separator of the control record, corrected as the
// date routines use them (an unknown order is M, an unknown separator "-").
char dateOrder(const Module& module);
char dateSeparator(const Module& module);
char dateOrder(const ControlRecord& control);
char dateSeparator(const ControlRecord& control);

// Fills the first 13 characters of the work buffer with blanks and writes
// the 9-character display form into positions 3-11; returns those 9. An
// unknown date code in the control record is corrected there to "M" / "-".
// Dates outside the program's shown dates stay blank.
std::string formatDate(Module& module, double date);

// The date number of a calendar date from 1920 on.
double dateNumberOf(const platform::CalendarDate& date);
// Today's date number from the platform's clock.
double todayDateNumber(Module& module);

}  // namespace th::kit
