// Linked into the tests that draw with SDL under the sanitizers: the GL
// driver and X libraries SDL loads leak from code that SDL unloads again
// before the leak check runs, so their frames have no name a suppression
// could match. Everything else is checked for leaks.
extern "C" int __lsan_is_turned_off() { return 1; }
