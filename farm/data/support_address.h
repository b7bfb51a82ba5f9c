#pragma once
// Where the library's messages ask users to send their farm file: one setting of the deployment,
// read by the run wrapper's error message and by the post-run balance check.
namespace tarvo::farm {

inline constexpr const char* kSupportEmailAddress = "tarvo.support@example.org";

}  // namespace tarvo::farm
