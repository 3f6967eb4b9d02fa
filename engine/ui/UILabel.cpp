/*
 * Describes the label's own fields by name, on top of those of UIRect.
 */
#include "engine/ui/UILabel.h"

namespace eng {

ENG_DESCRIBE(UILabel) {
    d.Base<UIRect>();
    d.Field("text", &UILabel::text);
    d.Field("fontSize", &UILabel::fontSize);
    d.Field("font", &UILabel::font);
    d.Field("alignment", &UILabel::alignment);
}

}  // namespace eng
