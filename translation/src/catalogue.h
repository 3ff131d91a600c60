// Internals of the format catalogue that the entry point and white-box tests
// reach; not exported.
#ifndef VEXLAN_CATALOGUE_H
#define VEXLAN_CATALOGUE_H

namespace vexlan::catalogue {

// Fills both catalogue maps (VxInitializeMaps). False, with the catalogue
// left as it was, when memory runs out.
bool fill() noexcept;

} // namespace vexlan::catalogue

#endif // VEXLAN_CATALOGUE_H
