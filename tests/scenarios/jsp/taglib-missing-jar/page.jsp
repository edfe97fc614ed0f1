<%@ taglib uri="/WEB-INF/lib/missing.jar" prefix="m" %>
<m:show item="a" />
